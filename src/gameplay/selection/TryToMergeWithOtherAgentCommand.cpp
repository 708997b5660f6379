/*
 * Decides by a row of checks whether a drop is a merge; a check that fails calls Release and so
 * passes the drop on. Otherwise the two agents go out in a container on the merge signal, the
 * selection is cleared, the new level is reported to analytics, and Fail keeps the swap from
 * running.
 */
#include "gameplay/selection/TryToMergeWithOtherAgentCommand.hpp"

#include "gameplay/selection/MergeAgentsContainer.hpp"
#include "model/grid/Node.hpp"
#include "model/runtime/IEntityRuntimeVO.hpp"
#include "model/views/IAgentView.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void TryToMergeWithOtherAgentCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_selectedEntityModel);
    injector.Get(_agentListModel);
    injector.Get(_agentSignals);
    injector.Get(_analyticsSignals);
}

void TryToMergeWithOtherAgentCommand::Execute() {
    Retain();
    const std::shared_ptr<IEntityRuntimeVO>& targetEntity = _selectedEntityModel->TargetEntityRuntimeVO;
    const auto target = std::dynamic_pointer_cast<AgentRuntimeVO>(targetEntity);
    if (!target || !target->GetEntityView<IAgentView>() || !_selectedEntityModel->StartNode) {
        Release();
        return;
    }
    // While dragged the agent has no occupancy record; it is still listed at its start node.
    const std::shared_ptr<AgentRuntimeVO> dragged =
        _agentListModel->GetRuntimeData(_selectedEntityModel->StartNode->id);
    if (!dragged || dragged->EntityLevel() != target->EntityLevel()) {
        Release();
        return;
    }
    // Two agents of level 3 would give 4; if the agent list has no config for 4, no merge happens.
    const std::int32_t mergedLevel = target->EntityLevel() + 1;
    if (!_agentListModel->GetConfigVOById(mergedLevel)) {
        Release();
        return;
    }
    auto container = std::make_shared<MergeAgentsContainer>();
    container->selectedAgentRuntimeVO = dragged;
    container->targetAgentRuntimeVO = target;
    _agentSignals->Merge.Dispatch(container);
    // targetEntity refers into the model, so it must not be relied on after this; dragged and
    // target are separate shared pointers and stay valid.
    _selectedEntityModel->Clear();
    _analyticsSignals->MergeAgents.Dispatch(mergedLevel);
    Fail();
}

}  // namespace quarry
