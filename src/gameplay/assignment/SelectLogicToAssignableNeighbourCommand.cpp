/*
 * Runs the neighbour search for one agent and, when it finds something, asks through
 * `AssignToAssignee` for the agent to be put on the first hit; the link itself is not made here.
 */
#include "gameplay/assignment/SelectLogicToAssignableNeighbourCommand.hpp"

#include "gameplay/assignment/GetAssigneeNeighboursByAssignorFunction.hpp"
#include "model/runtime/IAssigneeEntityRuntimeVO.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void SelectLogicToAssignableNeighbourCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_searchAssigneeNeighboursDataContainer);
    injector.Get(_functionBinder);
    injector.Get(_assignableSignals);
}

void SelectLogicToAssignableNeighbourCommand::Execute() {
    // The injected container only supplies the agent. The search's result then replaces it, so the
    // list and the agent read below both come from the returned container.
    _searchAssigneeNeighboursDataContainer =
        _functionBinder
            ->Run<std::shared_ptr<SearchAssigneeNeighboursDataContainer>, GetAssigneeNeighboursByAssignorFunction>(
                _searchAssigneeNeighboursDataContainer->assignorEntityRuntimeVO);
    const auto& minable = _searchAssigneeNeighboursDataContainer->assignableDataList;
    if (minable.empty()) {
        return;
    }
    _assignableSignals->AssignToAssignee.Dispatch(_searchAssigneeNeighboursDataContainer->assignorEntityRuntimeVO,
                                                  std::dynamic_pointer_cast<IAssigneeEntityRuntimeVO>(minable.front()));
}

}  // namespace quarry
