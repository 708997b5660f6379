/*
 * Places an entity view on the grid, taking level and node id from the value object and not from
 * the view. Both the value object and the node are checked before the first change, so a false
 * result leaves the view as it was.
 */
#include "gameplay/grid/EntityPlacement.hpp"

#include <optional>
#include <string>

#include "engine/log/Log.hpp"
#include "model/grid/IGridModel.hpp"
#include "model/grid/IGridView.hpp"
#include "model/grid/NodeMovementInfoContainer.hpp"
#include "model/runtime/IEntityRuntimeVO.hpp"
#include "model/signals/GridSignals.hpp"
#include "model/views/IEntityView.hpp"

namespace quarry {

namespace {

std::string NodeIdText(Vector2Int nodeId) {
    return "(" + std::to_string(nodeId.x) + ", " + std::to_string(nodeId.y) + ")";
}

}  // namespace

bool EntityPlacement::Place(IEntityView& view, const std::shared_ptr<IEntityRuntimeVO>& runtimeVO,
                            const IGridModel& gridModel, GridSignals& gridSignals) {
    // Without a value object the message has to take its ids from the view.
    if (!runtimeVO) {
        engine::Log::Error("EntityPlacement", "no value object for view " + view.GetRuntimeId() + " on node " +
                                                  NodeIdText(view.GetNodeId()) + "; not placed");
        return false;
    }
    const std::shared_ptr<IGridView>& grid = gridModel.View();
    // A missing grid is treated like a missing node, so both end in the error below.
    const std::shared_ptr<Node> node = grid ? grid->GetNode(runtimeVO->NodeId()) : nullptr;
    if (!node) {
        engine::Log::Error("EntityPlacement", "no grid node for entity " + runtimeVO->RuntimeId() + " at node " +
                                                  NodeIdText(runtimeVO->NodeId()) + "; not placed");
        return false;
    }
    view.SetLevel(runtimeVO->EntityLevel());
    view.SetNodeInstant(node);
    // Sent last, so listeners meet a view that already has its level and stands on its node.
    gridSignals.InitNodeOccupationComplete.Dispatch(view.GetMovementInfoContainer(std::nullopt));
    return true;
}

}  // namespace quarry
