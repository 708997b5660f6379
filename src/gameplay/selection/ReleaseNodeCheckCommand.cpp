/*
 * Runs the fixed steps of a release and leaves two tests to derived classes. Execute is final, so
 * the order of signals, reads and tests stays the same for each of them. The outcome is either
 * Release with the highlighted node or Fail.
 */
#include "gameplay/selection/ReleaseNodeCheckCommand.hpp"

#include "model/runtime/IEntityRuntimeVO.hpp"
#include "model/views/ISelectable.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void ReleaseNodeCheckCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_selectedEntityModel);
    injector.Get(_gridSignals);
    injector.Get(_agentSignals);
}

void ReleaseNodeCheckCommand::Execute() {
    Retain();
    const std::shared_ptr<IEntityRuntimeVO> selected = _selectedEntityModel->SelectableEntityRuntimeVO;
    if (!selected) {
        Fail();
        return;
    }
    _gridSignals->DisableDraggingEntityTargetNodeIndicator.Dispatch(selected->RuntimeId());
    _agentSignals->DragStopped.Dispatch(selected);
    const std::shared_ptr<ISelectable> selectable = _selectedEntityModel->GetSelectable();
    if (!selectable || !selectable->CanDrag()) {
        Fail();
        return;
    }
    // Hiding the highlight empties it, so it is read first.
    std::shared_ptr<Node> highlighted = _selectedEntityModel->HighlightedNode;
    // The node test runs while the highlight is still set, because PassesNodeTest may be
    // overridden and could read it.
    if (PassesNodeTestOf(highlighted)) {
        _gridSignals->DisableHighlightAssigneeAvailableNode.Dispatch(selected->RuntimeId());
        const std::shared_ptr<Node>& target = _selectedEntityModel->TargetNode;
        // The target must be active even when the node test was made on a highlighted node. With A
        // highlighted and B as target, A takes the node test and B the target check.
        if (target && target->isActive && PassesTargetCheck(target)) {
            Release({toolkit::Value(std::move(highlighted))});
            return;
        }
    }
    _gridSignals->SelectedEntityReleaseFailed.Dispatch();
    Fail();
}

bool ReleaseNodeCheckCommand::PassesNodeTestOf(const std::shared_ptr<Node>& highlighted) const {
    const std::shared_ptr<Node>& underTest = highlighted ? highlighted : _selectedEntityModel->TargetNode;
    // With neither a highlighted nor a target node the test fails, so PassesNodeTest can take a
    // reference.
    return underTest && PassesNodeTest(*underTest);
}

}  // namespace quarry
