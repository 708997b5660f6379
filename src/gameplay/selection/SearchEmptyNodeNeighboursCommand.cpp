/*
 * Asks the bound function for the assignable entities around a node id and turns the answer into
 * grid signals tagged with the selected entity's runtime id. Whether or not a neighbour is found,
 * the command finishes with Fail.
 */
#include "gameplay/selection/SearchEmptyNodeNeighboursCommand.hpp"

#include "gameplay/assignment/GetAssigneeNeighboursByNodeIdFunction.hpp"
#include "gameplay/assignment/SearchAssigneeNeighboursDataContainer.hpp"
#include "model/runtime/IAssigneeEntityRuntimeVO.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void SearchEmptyNodeNeighboursCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_functionBinder);
    injector.Get(_gridSignals);
}

void SearchEmptyNodeNeighboursCommand::Execute(std::shared_ptr<IEntityRuntimeVO> selected, Vector2Int nodeId) {
    Retain();
    const auto neighbours = _functionBinder->Run<std::shared_ptr<SearchAssigneeNeighboursDataContainer>,
                                                 GetAssigneeNeighboursByNodeIdFunction>(nodeId);
    // Just the front entry is examined: an empty list, or a front entry that is not an assignee,
    // gives null, even if a later entry would cast.
    const auto first =
        neighbours->assignableDataList.empty()
            ? nullptr
            : std::dynamic_pointer_cast<IAssigneeEntityRuntimeVO>(neighbours->assignableDataList.front());
    if (first) {
        _gridSignals->HighlightAssigneeAvailableNode.Dispatch(selected->RuntimeId(), nodeId, first->BaseView());
        _gridSignals->DisableDraggingEntityTargetNodeIndicator.Dispatch(selected->RuntimeId());
    } else {
        _gridSignals->DisableHighlightAssigneeAvailableNode.Dispatch(selected->RuntimeId());
    }
    Fail();
}

}  // namespace quarry
