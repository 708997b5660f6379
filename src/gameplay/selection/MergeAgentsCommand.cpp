/*
 * Replaces the two agents in the shared container with one of the next level. Everything that can
 * stop the merge is checked before the first removal.
 */
#include "gameplay/selection/MergeAgentsCommand.hpp"

#include <string>

#include "gameplay/selection/AgentWorkSearch.hpp"
#include "model/lists/AgentCreationInfoContainer.hpp"
#include "model/utils/LogUtils.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void MergeAgentsCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_mergeAgentsContainer);
    injector.Get(_agentListModel);
    injector.Get(_agentSignals);
}

void MergeAgentsCommand::Execute() {
    const std::shared_ptr<AgentRuntimeVO> target = _mergeAgentsContainer->targetAgentRuntimeVO;
    // The node is read while the target is still in place, since the new agent is created there
    // after the removal.
    const Vector2Int nodeId = target->NodeId();
    // Only the target's level counts: a target of level 3 asks for the configuration of level 4.
    const std::int32_t level = target->EntityLevel() + 1;
    const std::shared_ptr<AgentConfigVO> config = _agentListModel->GetConfigVOById(level);
    if (!config) {
        LogUtils::LogError(*this, "Agent Config VO not found by level id - level: " + std::to_string(level));
        return;
    }
    _agentSignals->AttemptToRemove.Dispatch(_mergeAgentsContainer->selectedAgentRuntimeVO);
    _agentSignals->AttemptToRemove.Dispatch(target);
    auto creation = std::make_shared<AgentCreationInfoContainer>();
    creation->ageType = config->ageType;
    creation->configId = config->configId;
    creation->level = level;
    creation->nodeId = nodeId;
    _agentSignals->Create.Dispatch(creation);
    // The new agent is found again by its node; if none is there, the search does nothing.
    AgentWorkSearch::Start(*_agentSignals, _agentListModel->GetRuntimeData(nodeId));
}

}  // namespace quarry
