/*
 * Pairs a grid node with its state; a record that has not been filled reads as Available.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "model/Vector2Int.hpp"
#include "model/enums/NodeState.hpp"

namespace quarry {

struct NodeOccupationData {
    Vector2Int nodeId;
    NodeState nodeState = NodeState::Available;
};

void from_json(const nlohmann::json& json, NodeOccupationData& data);

}  // namespace quarry
