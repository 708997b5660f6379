/*
 * Routes a move by the target entity stored in the shared selection model. The field is read and
 * not worked out here, so the step that fills it must run first. Fail is called on each of the
 * three paths, after the jump where there is one.
 */
#include "gameplay/selection/SelectedEntityTargetChangedCommand.hpp"

#include "gameplay/selection/SearchAssigneeEntityEmptyNeighboursCommand.hpp"
#include "gameplay/selection/SearchEmptyNodeNeighboursCommand.hpp"
#include "model/grid/Node.hpp"
#include "model/runtime/IAssigneeEntityRuntimeVO.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void SelectedEntityTargetChangedCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_selectedEntityModel);
    injector.Get(_gridSignals);
}

void SelectedEntityTargetChangedCommand::Execute() {
    Retain();
    const std::shared_ptr<IEntityRuntimeVO> selected = _selectedEntityModel->SelectableEntityRuntimeVO;
    const std::shared_ptr<IEntityRuntimeVO> target = _selectedEntityModel->TargetEntityRuntimeVO;
    if (!target) {
        // A null target stands for a free node; TargetNode is read without a null check, so it
        // must be set by now.
        Jump<SearchEmptyNodeNeighboursCommand>(
            {toolkit::Value(selected), toolkit::Value(_selectedEntityModel->TargetNode->id)});
        Fail();
        return;
    }
    auto assignee = std::dynamic_pointer_cast<IAssigneeEntityRuntimeVO>(target);
    // The cast result is tested first because HasMiningCompleted needs a non-null pointer.
    if (!assignee || assignee->HasMiningCompleted()) {
        _gridSignals->DisableHighlightAssigneeAvailableNode.Dispatch(selected->RuntimeId());
        Fail();
        return;
    }
    Jump<SearchAssigneeEntityEmptyNeighboursCommand>({toolkit::Value(selected), toolkit::Value(std::move(assignee))});
    Fail();
}

}  // namespace quarry
