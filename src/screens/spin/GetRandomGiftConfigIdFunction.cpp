/*
 * Draws one gift of the wheel at random and returns its config id. It builds one weight for each
 * slot, lets the weighted draw pick an index, and uses that index directly on the gift list.
 */
#include "screens/spin/GetRandomGiftConfigIdFunction.hpp"

#include <algorithm>
#include <vector>

#include "engine/platform/RandomSource.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"
#include "gameplay/agents/GetAvailableSlotFunction.hpp"
#include "model/config/SpinWheelConfigVO.hpp"
#include "model/lookup/ISpinWheelListModel.hpp"
#include "model/utils/RandomProbabiltyUtil.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void GetRandomGiftConfigIdFunction::Inject(toolkit::Injector& injector) {
    MVCFunction::Inject(injector);
    injector.Get(_spinWheelListModel);
    injector.Get(_functionBinder);
    injector.Get(_random);
}

std::string GetRandomGiftConfigIdFunction::Execute() {
    const auto& gifts = _spinWheelListModel->GetSpinWheelConfigVOList();
    // Asked once before the loop, so one answer holds for all Agent gifts of this draw.
    const bool hasFreeSlot = _functionBinder->Run<std::shared_ptr<Node>, GetAvailableSlotFunction>() != nullptr;
    std::vector<float> weights;
    // A list of 10 gifts yields 8 weights, a list of 5 yields 5.
    for (std::size_t i = 0; i < std::min(gifts.size(), kWheelSlots); ++i) {
        const bool isAgentWithoutSlot = gifts[i]->giftType == SpinWheelGiftType::Agent && !hasFreeSlot;
        // The gift stays in with weight 0 instead of being left out; otherwise the later weights
        // would shift and the index would name the wrong gift.
        weights.push_back(isAgentWithoutSlot ? 0.0f : static_cast<float>(gifts[i]->probabilty));
    }
    int index = RandomProbabiltyUtil::GetRandomWeightedIndex(weights, *_random);
    if (index < 0) {
        // Rounding can leave the last running share just below a draw of 1: that draw belongs to the last gift.
        const auto last = std::find_if(weights.rbegin(), weights.rend(), [](float weight) { return weight > 0.0f; });
        // No weight is positive, or the list is empty; the caller must expect an empty id.
        if (last == weights.rend()) {
            return {};
        }
        // Turns the reverse iterator into a forward index: with weights 3, 0, 2, 0 the search
        // stops at the 2, the distance to rend is 3, and the index is 2.
        index = static_cast<int>(std::distance(last, weights.rend()) - 1);
    }
    return gifts[static_cast<std::size_t>(index)]->configId;
}

}  // namespace quarry
