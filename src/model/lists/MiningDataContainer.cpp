/*
 * Credits skipped seconds to a running drain as work at the current power, and works out from that
 * credit how long the drain still has to run.
 */
#include "model/lists/MiningDataContainer.hpp"

namespace quarry {

void MiningDataContainer::ApplyTimeSkip(float seconds) {
    if (!miningUpdateAction || !miningUpdateAction->IsRunning() || !assigneeRuntimeVO) {
        return;
    }
    miningUpdateAction->AddProgressTime(seconds);
    creditedWork += static_cast<double>(seconds) * assigneeRuntimeVO->AssignorTotalPower();
}

// With health 100, credit 40 and power 20 this gives 3 seconds. The value object must be set.
float MiningDataContainer::CreditedRemainingTime() const {
    return static_cast<float>(assigneeRuntimeVO->CurrentHealth() - creditedWork) /
           static_cast<float>(assigneeRuntimeVO->AssignorTotalPower());
}

}  // namespace quarry
