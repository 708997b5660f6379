/*
 * Takes one agent out of play by informing the grid, the signal's listeners and the agent list in
 * turn. The data is removed last, because the steps before it still look the agent up or pass its
 * value object on.
 */
#include "gameplay/agents/AttemptToRemoveAgentCommand.hpp"

#include "framework/command/IMVCCommandBinder.hpp"
#include "gameplay/assignment/UnAssignFromAssigneeRoutingCommand.hpp"
#include "model/grid/NodeMovementInfoContainer.hpp"
#include "model/records/PlayerAgentData.hpp"
#include "model/runtime/AssigneeData.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void AttemptToRemoveAgentCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_agentRuntimeVO);
    injector.Get(_agentListModel);
    injector.Get(_gridSignals);
    injector.Get(_agentSignals);
}

void AttemptToRemoveAgentCommand::Execute() {
    // Null means the agent has no assignee, and the unassign command is skipped. The lookup has to
    // come before the agent's runtime data is removed below.
    if (const std::shared_ptr<AssigneeData> assignee = _agentListModel->GetAssigneeData(_agentRuntimeVO)) {
        commandBinder->RunCommand<UnAssignFromAssigneeRoutingCommand>(
            assignee->entityType, std::shared_ptr<IEntityRuntimeVO>(_agentRuntimeVO));
    }
    // Only the move's runtime id and kind are read: the target node does not matter.
    _gridSignals->SetOccupiedNodesToAvailable.Dispatch(_agentRuntimeVO->GetMovementInfoContainer(Vector2Int{0, 0}));
    _gridSignals->RemoveEntityNodeData.Dispatch(_agentRuntimeVO->NodeId());
    _agentSignals->Removed.Dispatch(_agentRuntimeVO);
    _agentListModel->RemoveRuntimeData<PlayerAgentData>(_agentRuntimeVO);
}

}  // namespace quarry
