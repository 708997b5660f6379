/*
 * Takes the picked entity off the grid through signals and then hands it to the shared selection
 * model with the node it stood on. An entity that is null or has no view is ignored before any
 * signal goes out.
 */
#include "gameplay/selection/StartSelectedEntityCommand.hpp"

#include <optional>

#include "model/grid/IGridView.hpp"
#include "model/grid/NodeMovementInfoContainer.hpp"
#include "model/runtime/AgentRuntimeVO.hpp"
#include "model/views/IEntityView.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void StartSelectedEntityCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_selectedEntityModel);
    injector.Get(_gridModel);
    injector.Get(_gridSignals);
    injector.Get(_agentSignals);
}

void StartSelectedEntityCommand::Execute(std::shared_ptr<IEntityRuntimeVO> picked) {
    const std::shared_ptr<IEntityView> view = picked ? picked->BaseView() : nullptr;
    if (!view) {
        return;
    }
    if (std::dynamic_pointer_cast<AgentRuntimeVO>(picked)) {
        _agentSignals->DragBegin.Dispatch(picked);
    }
    _gridSignals->SetOccupiedNodesToAvailable.Dispatch(view->GetMovementInfoContainer(std::nullopt));
    const Vector2Int nodeId = view->GetNodeId();
    _gridSignals->RemoveEntityNodeData.Dispatch(nodeId);
    const std::shared_ptr<IGridView>& grid = _gridModel->View();
    // The pointer is moved away here, so this must stay the last use of picked; without a grid
    // view the selection starts with a null node.
    _selectedEntityModel->Start(std::move(picked), grid ? grid->GetNode(nodeId) : nullptr);
}

}  // namespace quarry
