#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Object.hpp"

namespace quarry {

/// One stack of manager cards of one kind.
class PlayerCardData : public engine::Object {
public:
    PlayerCardData() = default;
    PlayerCardData(std::string configId, std::int32_t level, std::int32_t cardCount)
        : configId(std::move(configId)), cardCount(cardCount), level(level) {}

    /// The card configuration id.
    std::string configId;
    std::int32_t cardCount = 0;
    std::int32_t level = 1;
};

void to_json(nlohmann::json& json, const PlayerCardData& data);
void from_json(const nlohmann::json& json, PlayerCardData& data);

}  // namespace quarry
