#pragma once

#include <memory>

#include "framework/function/IMVCFunctionBinder.hpp"
#include "model/Vector2Int.hpp"
#include "model/grid/IGridModel.hpp"
#include "model/grid/ISelectedEntityModel.hpp"
#include "model/views/IEntityView.hpp"
#include "toolkit/IInjectable.hpp"

namespace quarry {

/// The rule half of the free-node marker next to something that can be mined: which node the drop next to it
/// will use. The node-indicator mediator calls it on the two highlight signals and only draws; both calls run
/// inside the dispatch, before the dispatching command goes on.
class AssigneeAvailableNodeHighlight final : public toolkit::IInjectable {
public:
    void Inject(toolkit::Injector& injector) override;

    /// On `GridSignals.HighlightAssigneeAvailableNode`: when the grid has a node at that id and the assignee's
    /// value object covers a node, the free node becomes the highlighted node, and the covered node nearest it
    /// is returned for the marker's arrow; otherwise nothing changes and nothing is returned.
    std::shared_ptr<Node> Highlight(Vector2Int nodeId, const std::shared_ptr<IEntityView>& assigneeView);
    /// On `GridSignals.DisableHighlightAssigneeAvailableNode`: no node is highlighted.
    void Disable();

private:
    std::shared_ptr<IGridModel> _gridModel;
    std::shared_ptr<ISelectedEntityModel> _selectedEntityModel;
    std::shared_ptr<IMVCFunctionBinder> _functionBinder;
};

}  // namespace quarry
