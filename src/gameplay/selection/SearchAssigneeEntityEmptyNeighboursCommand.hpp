#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"
#include "model/runtime/IAssigneeEntityRuntimeVO.hpp"
#include "model/signals/GridSignals.hpp"

namespace quarry {

/// Over something still being mined: of its free nodes, the one whose centre lies nearest the dragged view
/// (straight-line distance, ties to the first in the list) is highlighted as where the agent would mine it, and
/// the drag target marker is hidden; with no free node the highlight is hidden. The move ends here.
class SearchAssigneeEntityEmptyNeighboursCommand final
    : public MVCCommand<std::shared_ptr<IEntityRuntimeVO>, std::shared_ptr<IAssigneeEntityRuntimeVO>> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute(std::shared_ptr<IEntityRuntimeVO> selected,
                 std::shared_ptr<IAssigneeEntityRuntimeVO> assignee) override;

private:
    std::shared_ptr<IMVCFunctionBinder> _functionBinder;
    std::shared_ptr<GridSignals> _gridSignals;
};

}  // namespace quarry
