/*
 * Finds the agent under the drag position and exchanges it with the dragged one. The stored target
 * entity serves just as a gate; the agent itself is looked up afresh through the grid view, the
 * node and its record. Swap then works in a fixed order: unassign the other agent, collect both
 * moves, slide, release the selection, publish the moves, start both work searches.
 */
#include "gameplay/selection/TryToSwapWithOtherAgentCommand.hpp"

#include "framework/command/IMVCCommandBinder.hpp"
#include "gameplay/assignment/UnAssignFromAssigneeRoutingCommand.hpp"
#include "gameplay/selection/AgentWorkSearch.hpp"
#include "model/grid/IGridView.hpp"
#include "model/grid/Node.hpp"
#include "model/grid/NodeEntityData.hpp"
#include "model/grid/NodeMovementInfoContainer.hpp"
#include "model/runtime/AgentRuntimeVO.hpp"
#include "model/runtime/AssigneeData.hpp"
#include "model/views/IAgentView.hpp"
#include "model/views/IEntityView.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

namespace {

constexpr float kSlideSeconds = 0.2f;

}  // namespace

void TryToSwapWithOtherAgentCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_selectedEntityModel);
    injector.Get(_gridModel);
    injector.Get(_agentListModel);
    injector.Get(_agentSignals);
    injector.Get(_gridSignals);
}

void TryToSwapWithOtherAgentCommand::Execute() {
    Retain();
    if (!_selectedEntityModel->TargetEntityRuntimeVO) {
        Fail();
        return;
    }
    const std::shared_ptr<IGridView>& grid = _gridModel->View();
    // Each lookup passes a null on to the next, so the test of target below covers a missing grid,
    // node, record or agent.
    const std::shared_ptr<Node> targetNode = grid ? grid->GetNode(_selectedEntityModel->DraggingPosition) : nullptr;
    const std::shared_ptr<NodeEntityData> record = targetNode ? _gridModel->GetNodeEntityData(targetNode) : nullptr;
    const auto target = record ? std::dynamic_pointer_cast<AgentRuntimeVO>(record->GetRuntimeVO()) : nullptr;
    if (target && target->GetEntityView<IAgentView>() && _selectedEntityModel->StartNode) {
        Swap(target, targetNode);
    } else {
        _gridSignals->SelectedEntityReleaseFailed.Dispatch();
    }
    Fail();
}

void TryToSwapWithOtherAgentCommand::Swap(const std::shared_ptr<AgentRuntimeVO>& target,
                                          const std::shared_ptr<Node>& targetNode) {
    const std::shared_ptr<Node> startNode = _selectedEntityModel->StartNode;
    // While dragged the agent has no occupancy record; it is still listed at its start node.
    const std::shared_ptr<AgentRuntimeVO> dragged = _agentListModel->GetRuntimeData(startNode->id);
    // An agent without work has no assignee data and skips this step.
    if (const std::shared_ptr<AssigneeData> work = target->GetAssigneeData()) {
        commandBinder->RunCommand<UnAssignFromAssigneeRoutingCommand>(
            work->entityType, std::static_pointer_cast<IEntityRuntimeVO>(target));
    }
    // The nodes are crossed: with the dragged agent from A and the other on B, the container gets
    // the dragged one to B and the other to A.
    auto moves = std::make_shared<NodeMovementInfoContainer>();
    moves->Add(dragged->BaseView()->GetMovementData(targetNode->id));
    moves->Add(target->BaseView()->GetMovementData(startNode->id));
    // The returned value is discarded, and the steps below do not wait on it.
    static_cast<void>(target->BaseView()->SetNodeSmooth(startNode, kSlideSeconds));
    _selectedEntityModel->Release(targetNode);
    _agentSignals->ReplaceAgentsNodeData.Dispatch(moves);
    // Both searches come after the new node data is sent, so that they follow the exchange.
    AgentWorkSearch::Start(*_agentSignals, dragged);
    AgentWorkSearch::Start(*_agentSignals, target);
}

}  // namespace quarry
