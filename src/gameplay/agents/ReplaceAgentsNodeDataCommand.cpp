/*
 * Applies a container of node moves to the agent list, then announces the same container to the
 * grid.
 */
#include "gameplay/agents/ReplaceAgentsNodeDataCommand.hpp"

#include "model/records/PlayerAgentData.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void ReplaceAgentsNodeDataCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    // The moves arrive through the injector, as Execute takes no values.
    injector.Get(_nodeMovementInfoContainer);
    injector.Get(_agentListModel);
    injector.Get(_gridSignals);
}

void ReplaceAgentsNodeDataCommand::Execute() {
    for (const std::shared_ptr<NodeMovementData>& move : _nodeMovementInfoContainer->list) {
        _agentListModel->ReplaceEntityNodeData<PlayerAgentData>(move->entityRuntimeId, move->newNodeId);
    }
    // An empty list still ends in this signal.
    _gridSignals->NodeMovementSuccess.Dispatch(_nodeMovementInfoContainer);
}

}  // namespace quarry
