/*
 * Fills one multiplier row from JSON; the level number is stored as written, so index 0 appears as
 * 1.
 */
#include "model/config/StationLevelMultiplier.hpp"

#include "model/config/ConfigJson.hpp"

namespace quarry {

void from_json(const nlohmann::json& json, StationLevelMultiplier& row) {
    ConfigJson::Read(json, "gameLevel", row.gameLevel);
    ConfigJson::Read(json, "stationType", row.stationType);
    ConfigJson::Read(json, "cardType", row.cardType);
    ConfigJson::Read(json, "levelMultiplier", row.levelMultiplier);
}

}  // namespace quarry
