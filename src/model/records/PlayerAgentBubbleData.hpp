/*
 * Declares the saved form of an agent bubble: a node and a level, open to direct access.
 */
#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Object.hpp"
#include "model/Vector2Int.hpp"

namespace quarry {

/// An unopened agent bubble on a node.
class PlayerAgentBubbleData : public engine::Object {
public:
    // Lets a loader create an empty bubble first and have from_json fill it in.
    PlayerAgentBubbleData() = default;
    PlayerAgentBubbleData(Vector2Int nodeId, std::int32_t agentLevel) : nodeId(nodeId), agentLevel(agentLevel) {}

    Vector2Int nodeId;
    std::int32_t agentLevel = 0;
};

void to_json(nlohmann::json& json, const PlayerAgentBubbleData& data);
void from_json(const nlohmann::json& json, PlayerAgentBubbleData& data);

}  // namespace quarry
