/*
 * Keeps the selection model's HighlightedNode in step with the marker. Highlight writes it and
 * Disable clears it, and the release commands later read it to learn where the drop goes.
 */
#include "gameplay/selection/AssigneeAvailableNodeHighlight.hpp"

#include "gameplay/grid/GetClosestNodeFunction.hpp"
#include "gameplay/queries/GetEntityRuntimeVOByRuntimeIdFunction.hpp"
#include "model/grid/IGridView.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void AssigneeAvailableNodeHighlight::Inject(toolkit::Injector& injector) {
    injector.Get(_gridModel);
    injector.Get(_selectedEntityModel);
    injector.Get(_functionBinder);
}

std::shared_ptr<Node> AssigneeAvailableNodeHighlight::Highlight(Vector2Int nodeId,
                                                                const std::shared_ptr<IEntityView>& assigneeView) {
    // The grid may not have a view yet, so a missing view is treated like an unknown node.
    const std::shared_ptr<IGridView>& grid = _gridModel->View();
    const std::shared_ptr<Node> node = grid ? grid->GetNode(nodeId) : nullptr;
    if (!node || !assigneeView) {
        return nullptr;
    }
    const auto assignee =
        _functionBinder->Run<std::shared_ptr<IEntityRuntimeVO>, GetEntityRuntimeVOByRuntimeIdFunction>(
            assigneeView->GetRuntimeId());
    std::shared_ptr<Node> closest = _functionBinder->Run<std::shared_ptr<Node>, GetClosestNodeFunction>(assignee, node);
    // Two different nodes are in play: the free node is stored, the closest one is returned. When
    // no closest node is found, an earlier highlight stays as it was.
    if (closest) {
        _selectedEntityModel->HighlightedNode = node;
    }
    return closest;
}

void AssigneeAvailableNodeHighlight::Disable() {
    _selectedEntityModel->HighlightedNode = nullptr;
}

}  // namespace quarry
