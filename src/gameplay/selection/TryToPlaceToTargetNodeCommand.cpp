/*
 * Resolves a drop by trying the target node first and the highlighted node second. The outcome is
 * Place, SendBack, a Release that passes the drop on, or a jump to the command that places and
 * assigns. The occupancy record is consulted only after the placement check has refused the node.
 */
#include "gameplay/selection/TryToPlaceToTargetNodeCommand.hpp"

#include <algorithm>
#include <vector>

#include "framework/command/IMVCCommandBinder.hpp"
#include "gameplay/agents/MoveAgentToTargetNodeCommand.hpp"
#include "gameplay/grid/IsNodeAvailableForPlacementFunction.hpp"
#include "gameplay/selection/AgentWorkSearch.hpp"
#include "gameplay/selection/PlaceAvailableNodeAndAssignToEntityCommand.hpp"
#include "model/grid/NodeEntityData.hpp"
#include "model/runtime/AgentRuntimeVO.hpp"
#include "model/runtime/IAssigneeEntityRuntimeVO.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void TryToPlaceToTargetNodeCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_selectedEntityModel);
    injector.Get(_gridModel);
    injector.Get(_functionBinder);
    injector.Get(_agentSignals);
    injector.Get(_gridSignals);
}

void TryToPlaceToTargetNodeCommand::Execute(std::shared_ptr<Node> highlightedNode) {
    Retain();
    const std::shared_ptr<Node> targetNode = _selectedEntityModel->TargetNode;
    if (_functionBinder->Run<bool, IsNodeAvailableForPlacementFunction>(_selectedEntityModel->StartNode, targetNode)) {
        Place(targetNode);
        Fail();
        return;
    }
    const std::shared_ptr<NodeEntityData> record = _gridModel->GetNodeEntityData(targetNode);
    if (!record || !record->GetRuntimeVO()) {
        SendBack();
        return;
    }
    auto assignee = std::dynamic_pointer_cast<IAssigneeEntityRuntimeVO>(record->GetRuntimeVO());
    if (!assignee) {
        // Release, not Fail, so that the merge step gets its turn.
        Release();
        return;
    }
    const std::vector<std::shared_ptr<Node>> freeNodes =
        _gridModel->GetEmptyNodeNeighboursList(std::static_pointer_cast<IEntityRuntimeVO>(assignee));
    // std::find compares shared pointers by address, so highlightedNode must be the same Node
    // object that the grid lists, not a copy with an equal id.
    if (!highlightedNode || std::find(freeNodes.begin(), freeNodes.end(), highlightedNode) == freeNodes.end()) {
        SendBack();
        return;
    }
    Jump<PlaceAvailableNodeAndAssignToEntityCommand>(
        {toolkit::Value(std::move(highlightedNode)), toolkit::Value(std::move(assignee))});
}

// The agent is moved while it is still the selection, then released onto the node, and the work
// search starts last, from its new place.
void TryToPlaceToTargetNodeCommand::Place(const std::shared_ptr<Node>& targetNode) {
    const auto agent = std::dynamic_pointer_cast<AgentRuntimeVO>(_selectedEntityModel->SelectableEntityRuntimeVO);
    commandBinder->RunCommand<MoveAgentToTargetNodeCommand>(agent, targetNode);
    _selectedEntityModel->Release(targetNode);
    AgentWorkSearch::Start(*_agentSignals, agent);
}

// Fail is called before the signal, so this command is already marked as failed when listeners
// react.
void TryToPlaceToTargetNodeCommand::SendBack() {
    Fail();
    _gridSignals->SelectedEntityReleaseFailed.Dispatch();
}

}  // namespace quarry
