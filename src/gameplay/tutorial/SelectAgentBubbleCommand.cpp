/*
 * Tests the entity with a pointer cast, which gives null instead of throwing when it is not a
 * bubble.
 */
#include "gameplay/tutorial/SelectAgentBubbleCommand.hpp"

#include "model/runtime/AgentBubbleRuntimeVO.hpp"

namespace quarry {

bool SelectAgentBubbleCommand::Accepts(const IEntityRuntimeVO& entity) const {
    return dynamic_cast<const AgentBubbleRuntimeVO*>(&entity) != nullptr;
}

}  // namespace quarry
