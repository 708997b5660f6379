/*
 * Saves a station as a mined entity plus a card id.
 */
#include "model/records/PlayerStationData.hpp"

#include <nlohmann/json.hpp>

namespace quarry {

void to_json(nlohmann::json& json, const PlayerStationData& data) {
    // Runs first because the base writers replace the whole JSON value.
    to_json(json, static_cast<const PlayerAssigneeEntityData&>(data));
    WriteCardConfigId(json, data);
}

void from_json(const nlohmann::json& json, PlayerStationData& data) {
    from_json(json, static_cast<PlayerAssigneeEntityData&>(data));
    ReadCardConfigId(json, data);
}

}  // namespace quarry
