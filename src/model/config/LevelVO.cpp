/*
 * Reads a whole level, descending into its lists; an error deep inside gains the list index and
 * then the list's key as it passes up.
 */
#include "model/config/LevelVO.hpp"

#include "model/config/ConfigJson.hpp"

namespace quarry {

void from_json(const nlohmann::json& json, LevelVO& level) {
    // Left out or null, the flag keeps its current value, false in a new level. The lists below
    // must be present but may be empty.
    ConfigJson::ReadOptional(json, "isLevelActive", level.isLevelActive);
    ConfigJson::Read(json, "level", level.level);
    ConfigJson::Read(json, "gridSize", level.gridSize);
    ConfigJson::Read(json, "agentCreationSlotDataList", level.agentCreationSlotDataList);
    ConfigJson::Read(json, "stationDataList", level.stationDataList);
    ConfigJson::Read(json, "resourceDataList", level.resourceDataList);
    ConfigJson::Read(json, "environmentDataList", level.environmentDataList);
    ConfigJson::Read(json, "gateDataList", level.gateDataList);
    ConfigJson::Read(json, "forgeDataList", level.forgeDataList);
    ConfigJson::Read(json, "floorDataList", level.floorDataList);
}

}  // namespace quarry
