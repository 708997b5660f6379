/*
 * Asks the grid view for a free slot and logs one error when none comes back.
 */
#include "gameplay/agents/GetAvailableSlotFunction.hpp"

#include "model/grid/IGridView.hpp"
#include "model/utils/LogUtils.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void GetAvailableSlotFunction::Inject(toolkit::Injector& injector) {
    MVCFunction::Inject(injector);
    injector.Get(_gridModel);
}

std::shared_ptr<Node> GetAvailableSlotFunction::Execute() {
    const std::shared_ptr<IGridView>& grid = _gridModel->View();
    // A missing grid view also gives a null slot, so it ends in the same error line.
    std::shared_ptr<Node> slot = grid ? grid->GetAvailableSlot() : nullptr;
    if (!slot) {
        LogUtils::LogError(*this, "NO_AVAILABLE_SLOT => ");
    }
    return slot;
}

}  // namespace quarry
