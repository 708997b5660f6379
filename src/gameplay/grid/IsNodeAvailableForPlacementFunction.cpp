/*
 * Tests a drop target by node identity first and by state second.
 */
#include "gameplay/grid/IsNodeAvailableForPlacementFunction.hpp"

namespace quarry {

bool IsNodeAvailableForPlacementFunction::Execute(std::shared_ptr<Node> startNode, std::shared_ptr<Node> targetNode) {
    // The null test comes first, so two null nodes do not count as a match.
    return targetNode && (targetNode == startNode || targetNode->state == NodeState::Available);
}

}  // namespace quarry
