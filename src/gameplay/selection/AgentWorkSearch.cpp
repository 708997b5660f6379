/*
 * Wraps an agent in a fresh search container and dispatches it; the null check lets callers pass a
 * lookup's result straight in.
 */
#include "gameplay/selection/AgentWorkSearch.hpp"

#include "gameplay/assignment/SearchAssigneeNeighboursDataContainer.hpp"

namespace quarry {

void AgentWorkSearch::Start(AgentSignals& agentSignals, std::shared_ptr<IAssignorEntityRuntimeVO> agent) {
    if (!agent) {
        return;
    }
    auto search = std::make_shared<SearchAssigneeNeighboursDataContainer>();
    search->assignorEntityRuntimeVO = std::move(agent);
    agentSignals.SearchAssignableNeighbours.Dispatch(search);
}

}  // namespace quarry
