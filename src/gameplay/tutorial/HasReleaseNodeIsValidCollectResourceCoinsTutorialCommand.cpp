/*
 * Answers the base class's node test with the claim test of TutorialGridNodes, which is given just
 * the node id.
 */
#include "gameplay/tutorial/HasReleaseNodeIsValidCollectResourceCoinsTutorialCommand.hpp"

#include "model/config/TutorialGridNodes.hpp"

namespace quarry {

bool HasReleaseNodeIsValidCollectResourceCoinsTutorialCommand::PassesNodeTest(const Node& node) const {
    return TutorialGridNodes::PassesClaimTest(node.id);
}

}  // namespace quarry
