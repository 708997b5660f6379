/*
 * Carries one drag from pick-up to drop: Start fills the shared fields, Dragging updates the
 * point, and Release ends it. The picked value object leads to the view, which is told of the
 * start and the end.
 */
#include "model/grid/SelectedEntityModel.hpp"

#include "model/runtime/IEntityRuntimeVO.hpp"
#include "model/views/IEntityView.hpp"
#include "model/views/ISelectable.hpp"

namespace quarry {

void SelectedEntityModel::Start(std::shared_ptr<IEntityRuntimeVO> runtimeVO, std::shared_ptr<Node> node) {
    SelectableEntityRuntimeVO = std::move(runtimeVO);
    // Copied before the next line moves the pointer away; swapped, StartNode would be empty.
    StartNode = node;
    TargetNode = std::move(node);
    TargetEntityRuntimeVO = nullptr;
    if (const std::shared_ptr<ISelectable> selectable = GetSelectable()) {
        selectable->Select();
    }
}

void SelectedEntityModel::Clear() {
    SelectableEntityRuntimeVO = nullptr;
    StartNode = nullptr;
    TargetNode = nullptr;
    TargetEntityRuntimeVO = nullptr;
    HighlightedNode = nullptr;
    DraggingPosition = {};
}

void SelectedEntityModel::Release(const std::shared_ptr<Node>& targetNode) {
    if (const std::shared_ptr<ISelectable> selectable = GetSelectable()) {
        selectable->Release(targetNode);
    }
    // Comes last because GetSelectable needs the picked value object, and the view can still read
    // the drag's fields while it releases.
    Clear();
}

void SelectedEntityModel::Dragging(engine::Vector3 point) {
    const std::shared_ptr<ISelectable> selectable = GetSelectable();
    // Without a selectable view the point is still stored.
    if (selectable && !selectable->CanDrag()) {
        return;
    }
    DraggingPosition = point;
}

std::shared_ptr<ISelectable> SelectedEntityModel::GetSelectable() const {
    if (!SelectableEntityRuntimeVO) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<ISelectable>(SelectableEntityRuntimeVO->BaseView());
}

}  // namespace quarry
