/*
 * Declares the station record, which joins mining state with an assignable card.
 */
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "model/records/ICardAssignablePlayerData.hpp"
#include "model/records/PlayerAssigneeEntityData.hpp"

namespace quarry {

// A station's record. It inherits engine::Object virtually through both bases, so the two
// interfaces share one Object.
class PlayerStationData : public PlayerAssigneeEntityData, public ICardAssignablePlayerData {
public:
    [[nodiscard]] const std::string& CardConfigId() const override { return cardConfigId; }
    void SetCardConfigId(std::string value) override { cardConfigId = std::move(value); }

private:
    // Empty until a card is assigned.
    std::string cardConfigId;
};

void to_json(nlohmann::json& json, const PlayerStationData& data);
void from_json(const nlohmann::json& json, PlayerStationData& data);

}  // namespace quarry
