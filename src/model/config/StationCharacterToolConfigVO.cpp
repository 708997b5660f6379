/*
 * Fills one tool record from JSON: its id first, then the kind and the age that classify it.
 */
#include "model/config/StationCharacterToolConfigVO.hpp"

#include "model/config/ConfigJson.hpp"

namespace quarry {

void from_json(const nlohmann::json& json, StationCharacterToolConfigVO& tool) {
    ConfigJson::Read(json, "configId", tool.configId);
    ConfigJson::Read(json, "toolType", tool.toolType);
    ConfigJson::Read(json, "ageType", tool.ageType);
}

}  // namespace quarry
