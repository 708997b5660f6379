/*
 * Records the nodes under each moved entity in the grid model, then announces them through the
 * grid signals.
 */
#include "gameplay/grid/SetNodesAsOccupiedCommand.hpp"

#include "model/grid/GridUtils.hpp"
#include "model/grid/IGridView.hpp"
#include "model/grid/Node.hpp"

namespace quarry {

void SetNodesAsOccupiedCommand::Execute() {
    for (const std::shared_ptr<NodeMovementData>& movement : _nodeMovementInfoContainer->list) {
        const std::shared_ptr<IEntityRuntimeVO> runtimeVO = FindMovedEntity(*movement);
        // Only this move is skipped; the ones after it are still handled.
        if (!runtimeVO) {
            continue;
        }
        // The position comes from the move, not from the node id held by the value object.
        std::vector<std::shared_ptr<Node>> nodes =
            GridUtils::GetSelfOccupiedNodesByPosition(*_gridModel->View(), *runtimeVO, movement->newNodeId);
        _gridModel->AddNodeEntityData(nodes, runtimeVO);
        _gridSignals->SetOccupiedNodeList.Dispatch(nodes);
    }
}

}  // namespace quarry
