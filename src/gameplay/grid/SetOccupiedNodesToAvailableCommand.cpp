/*
 * Announces the nodes that moved entities have held so far as available, taking them from the grid
 * model's records.
 */
#include "gameplay/grid/SetOccupiedNodesToAvailableCommand.hpp"

namespace quarry {

void SetOccupiedNodesToAvailableCommand::Execute() {
    for (const std::shared_ptr<NodeMovementData>& movement : _nodeMovementInfoContainer->list) {
        const std::shared_ptr<IEntityRuntimeVO> runtimeVO = FindMovedEntity(*movement);
        // This has to happen before SetNodesAsOccupiedCommand handles the same move, because that
        // replaces the recorded nodes and the old ones could no longer be found here.
        if (const std::shared_ptr<NodeEntityData> record = _gridModel->GetNodeEntityData(runtimeVO)) {
            _gridSignals->SetAvailableNodeList.Dispatch(record->GetNodeList());
        }
    }
}

}  // namespace quarry
