/*
 * Accepts an entity when its runtime type is AgentRuntimeVO or derives from it.
 */
#include "gameplay/tutorial/SelectAgentsCommand.hpp"

#include "model/runtime/AgentRuntimeVO.hpp"

namespace quarry {

bool SelectAgentsCommand::Accepts(const IEntityRuntimeVO& entity) const {
    return dynamic_cast<const AgentRuntimeVO*>(&entity) != nullptr;
}

}  // namespace quarry
