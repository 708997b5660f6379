#include "model/config/LevelNodeEntityData.hpp"

#include "model/config/ConfigJson.hpp"

namespace quarry {

// Requires all five members, even level, whose default is 1. LevelResourceEntityData's reader
// calls this one first for the shared part of its record.
void from_json(const nlohmann::json& json, LevelNodeEntityData& data) {
    ConfigJson::Read(json, "configId", data.configId);
    ConfigJson::Read(json, "level", data.level);
    ConfigJson::Read(json, "nodeId", data.nodeId);
    ConfigJson::Read(json, "localEuler", data.localEuler);
    ConfigJson::Read(json, "scale", data.scale);
}

}  // namespace quarry
