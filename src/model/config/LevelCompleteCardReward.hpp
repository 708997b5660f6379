#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Object.hpp"
#include "model/config/CardReward.hpp"

namespace quarry {

/// The configuration and the saved records write it with the same member names.
class LevelCompleteCardReward : public engine::Object {
public:
    std::vector<CardReward> rewards;
};

void from_json(const nlohmann::json& json, LevelCompleteCardReward& reward);
void to_json(nlohmann::json& json, const LevelCompleteCardReward& reward);

}  // namespace quarry
