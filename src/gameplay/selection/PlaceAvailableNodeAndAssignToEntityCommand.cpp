/*
 * Finishes a drop beside something to mine: it ends the selection, moves the agent, then assigns
 * it, in that order.
 */
#include "gameplay/selection/PlaceAvailableNodeAndAssignToEntityCommand.hpp"

#include "framework/command/IMVCCommandBinder.hpp"
#include "gameplay/agents/MoveAgentToTargetNodeCommand.hpp"
#include "model/runtime/AgentRuntimeVO.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void PlaceAvailableNodeAndAssignToEntityCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_selectedEntityModel);
    injector.Get(_assignableSignals);
}

void PlaceAvailableNodeAndAssignToEntityCommand::Execute(std::shared_ptr<Node> targetNode,
                                                         std::shared_ptr<IAssigneeEntityRuntimeVO> assignee) {
    // The agent is taken from the selection before Release, so this command holds its own
    // reference whatever letting go does to the selection.
    const auto agent = std::dynamic_pointer_cast<AgentRuntimeVO>(_selectedEntityModel->SelectableEntityRuntimeVO);
    _selectedEntityModel->Release(targetNode);
    // A selection that is not an agent is still released onto the node, but is neither moved nor
    // assigned.
    if (!agent) {
        return;
    }
    commandBinder->RunCommand<MoveAgentToTargetNodeCommand>(agent, targetNode);
    _assignableSignals->AssignToAssignee.Dispatch(std::static_pointer_cast<IAssignorEntityRuntimeVO>(agent),
                                                  std::move(assignee));
}

}  // namespace quarry
