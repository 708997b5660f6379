#include "model/config/LevelGridFloorData.hpp"

#include "model/config/ConfigJson.hpp"

namespace quarry {

// Keys are case-sensitive: this record uses "configID", while the entity records use "configId".
// The position needs x, y and z.
void from_json(const nlohmann::json& json, LevelGridFloorData& data) {
    ConfigJson::Read(json, "configID", data.configID);
    ConfigJson::Read(json, "ageType", data.ageType);
    ConfigJson::Read(json, "position", data.position);
}

}  // namespace quarry
