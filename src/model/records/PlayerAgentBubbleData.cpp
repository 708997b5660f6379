/*
 * Converts an agent bubble to and from JSON.
 */
#include "model/records/PlayerAgentBubbleData.hpp"

#include <nlohmann/json.hpp>

#include "model/config/ConfigJson.hpp"

namespace quarry {

void to_json(nlohmann::json& json, const PlayerAgentBubbleData& data) {
    json = nlohmann::json{{"nodeId", data.nodeId}, {"agentLevel", data.agentLevel}};
}

void from_json(const nlohmann::json& json, PlayerAgentBubbleData& data) {
    // Keys here are camelCase, unlike the entity records' "node_id"; both functions must agree on
    // the spelling.
    ConfigJson::ReadOptional(json, "nodeId", data.nodeId);
    ConfigJson::ReadOptional(json, "agentLevel", data.agentLevel);
}

}  // namespace quarry
