/*
 * Saves and loads the members that the entity records share.
 */
#include "model/records/PlayerEntityBaseData.hpp"

#include <nlohmann/json.hpp>

#include "model/config/ConfigJson.hpp"

namespace quarry {

void to_json(nlohmann::json& json, const PlayerEntityBaseData& data) {
    // Assigns a whole new object, so derived writers call this before adding members of their own;
    // otherwise theirs would be lost.
    json = nlohmann::json{
        {"config_id", data.configId}, {"runtime_id", data.runtimeId}, {"level", data.level}, {"node_id", data.nodeId}};
}

void from_json(const nlohmann::json& json, PlayerEntityBaseData& data) {
    ConfigJson::ReadOptional(json, "config_id", data.configId);
    ConfigJson::ReadOptional(json, "runtime_id", data.runtimeId);
    ConfigJson::ReadOptional(json, "level", data.level);
    ConfigJson::ReadOptional(json, "node_id", data.nodeId);
}

}  // namespace quarry
