/*
 * Declares the forge's record by joining the base record with the card interface. Both inherit
 * engine::Object virtually, so the forge holds a single Object.
 */
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "model/records/ICardAssignablePlayerData.hpp"
#include "model/records/PlayerEntityBaseData.hpp"

namespace quarry {

/// The forge's record; the forge has no health.
class PlayerForgeData : public PlayerEntityBaseData, public ICardAssignablePlayerData {
public:
    [[nodiscard]] const std::string& CardConfigId() const override { return cardConfigId; }
    void SetCardConfigId(std::string value) override { cardConfigId = std::move(value); }

private:
    // Empty means no card, which is saved as null.
    std::string cardConfigId;
};

void to_json(nlohmann::json& json, const PlayerForgeData& data);
void from_json(const nlohmann::json& json, PlayerForgeData& data);

}  // namespace quarry
