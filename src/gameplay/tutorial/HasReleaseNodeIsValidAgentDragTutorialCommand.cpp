/*
 * Passes the node's id to the drag test of TutorialGridNodes and returns its answer unchanged.
 */
#include "gameplay/tutorial/HasReleaseNodeIsValidAgentDragTutorialCommand.hpp"

#include "model/config/TutorialGridNodes.hpp"

namespace quarry {

bool HasReleaseNodeIsValidAgentDragTutorialCommand::PassesNodeTest(const Node& node) const {
    return TutorialGridNodes::PassesDragTest(node.id);
}

}  // namespace quarry
