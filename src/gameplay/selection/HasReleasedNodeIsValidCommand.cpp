/*
 * Checks a release in stages: something must be selected, it must be draggable, and its target
 * node must be active. Each failed stage ends the sequence, and only the last one also dispatches
 * SelectedEntityReleaseFailed.
 */
#include "gameplay/selection/HasReleasedNodeIsValidCommand.hpp"

#include "model/grid/Node.hpp"
#include "model/runtime/IEntityRuntimeVO.hpp"
#include "model/views/ISelectable.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void HasReleasedNodeIsValidCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_selectedEntityModel);
    injector.Get(_gridSignals);
    injector.Get(_agentSignals);
}

void HasReleasedNodeIsValidCommand::Execute() {
    Retain();
    const std::shared_ptr<IEntityRuntimeVO> selected = _selectedEntityModel->SelectableEntityRuntimeVO;
    if (!selected) {
        Fail();
        return;
    }
    // Both signals go out before the drag test, so a tapped selection that cannot be dragged sends
    // them too.
    _gridSignals->DisableDraggingEntityTargetNodeIndicator.Dispatch(selected->RuntimeId());
    _agentSignals->DragStopped.Dispatch(selected);
    const std::shared_ptr<ISelectable> selectable = _selectedEntityModel->GetSelectable();
    if (!selectable || !selectable->CanDrag()) {
        Fail();
        return;
    }
    // Hiding the highlight empties the model's field, so this copy is what the release hands on.
    std::shared_ptr<Node> highlighted = _selectedEntityModel->HighlightedNode;
    _gridSignals->DisableHighlightAssigneeAvailableNode.Dispatch(selected->RuntimeId());
    const std::shared_ptr<Node>& target = _selectedEntityModel->TargetNode;
    if (target && target->isActive) {
        Release({toolkit::Value(std::move(highlighted))});
        return;
    }
    _gridSignals->SelectedEntityReleaseFailed.Dispatch();
    Fail();
}

}  // namespace quarry
