#include "gameplay/grid/EntityPlacement.hpp"

#include <optional>

#include "engine/log/Log.hpp"
#include "model/grid/IGridModel.hpp"
#include "model/grid/IGridView.hpp"
#include "model/grid/NodeMovementInfoContainer.hpp"
#include "model/runtime/IEntityRuntimeVO.hpp"
#include "model/signals/GridSignals.hpp"
#include "model/views/IEntityView.hpp"

namespace quarry {

void EntityPlacement::Place(IEntityView& view, const std::shared_ptr<IEntityRuntimeVO>& runtimeVO,
                            const IGridModel& gridModel, GridSignals& gridSignals) {
    if (!runtimeVO) {
        engine::Log::Error("EntityPlacement", "no value object for view " + view.GetRuntimeId() + "; not placed");
        return;
    }
    view.SetLevel(runtimeVO->EntityLevel());
    const std::shared_ptr<IGridView>& grid = gridModel.View();
    const std::shared_ptr<Node> node = grid ? grid->GetNode(runtimeVO->NodeId()) : nullptr;
    if (!node) {
        engine::Log::Error("EntityPlacement", "no grid node for entity " + runtimeVO->RuntimeId() + "; not placed");
        return;
    }
    view.SetNodeInstant(node);
    gridSignals.InitNodeOccupationComplete.Dispatch(view.GetMovementInfoContainer(std::nullopt));
}

}  // namespace quarry
