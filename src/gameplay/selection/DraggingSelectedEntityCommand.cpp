/*
 * Moves the dragged selection with the pointer on each call, but releases the sequence only when
 * the node under the point changes.
 */
#include "gameplay/selection/DraggingSelectedEntityCommand.hpp"

#include "model/grid/IGridView.hpp"
#include "model/views/ISelectable.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void DraggingSelectedEntityCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_point);
    injector.Get(_selectedEntityModel);
    injector.Get(_gridModel);
}

void DraggingSelectedEntityCommand::Execute() {
    Retain();
    // The old target is copied here because TargetNode is overwritten further down.
    const std::shared_ptr<Node> previousTarget = _selectedEntityModel->TargetNode;
    const std::shared_ptr<IGridView>& grid = _gridModel->View();
    const std::shared_ptr<Node> node = grid ? grid->GetNode(_point) : nullptr;
    const std::shared_ptr<ISelectable> selectable = _selectedEntityModel->GetSelectable();
    if (!node || !selectable || !selectable->CanDrag()) {
        Fail();
        return;
    }
    _selectedEntityModel->Dragging(_point);
    selectable->Drag(_point);
    // The model and view have already followed the point, so a move inside one node still shows
    // although the later steps are skipped.
    if (node == previousTarget) {
        Fail();
        return;
    }
    _selectedEntityModel->TargetNode = node;
    Release();
}

}  // namespace quarry
