/*
 * Computes what one tick of an entity pays from its earning property, two multipliers of its list
 * model and a card multiplier. GetEarnableListModel picks the list model, so the kind of entity
 * decides whose bar and level multipliers apply.
 */
#include "gameplay/earning/GetEarnableEarningFunction.hpp"

#include <string>

#include "framework/function/IMVCFunctionBinder.hpp"
#include "gameplay/earning/GetEarnableListModel.hpp"
#include "model/properties/Earning.hpp"
#include "model/properties/GetCardMultiplierDataFunction.hpp"
#include "model/runtime/ICardAssignableRuntimeVO.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void GetEarnableEarningFunction::Inject(toolkit::Injector& injector) {
    MVCFunction::Inject(injector);
    injector.Get(functionBinder);
}

double GetEarnableEarningFunction::Execute(std::shared_ptr<IEarnableEntityRuntimeVO> earnable) {
    const auto listModel = functionBinder->Run<std::shared_ptr<IEarnableListModel>, GetEarnableListModel>(earnable);
    const std::shared_ptr<quarry::Earning> earning = earnable ? earnable->Earning() : nullptr;
    // This also catches a null entity, since its earning is then null; the dereference in the
    // return below relies on that.
    if (!listModel || !earning) {
        return 0.0;
    }
    const double barMultiplier = listModel->GetEntityBarMultiplier(earnable);
    const double levelMultiplier = listModel->GetLevelMultiplier(earnable);
    // With earning 10, bar 2, level 3 and card 1.5: 2 x 10 = 20, 3 x 20 = 60, 1.5 x 60 = 90.
    // Another grouping could change the last bits of the double.
    return CardMultiplierOf(*earnable) * (levelMultiplier * (barMultiplier * earning->Get()));
}

double GetEarnableEarningFunction::CardMultiplierOf(const IEarnableEntityRuntimeVO& earnable) const {
    // The pointer form of the cast yields null for an entity that takes no cards, where a
    // reference cast would throw. Such an entity, like one without a card, gets the neutral factor
    // 1.
    const auto* cardAssignable = dynamic_cast<const ICardAssignableRuntimeVO*>(&earnable);
    if (!cardAssignable || cardAssignable->CardConfigId().empty()) {
        return 1.0;
    }
    return functionBinder->Run<double, GetCardMultiplierDataFunction>(cardAssignable->CardConfigId());
}

}  // namespace quarry
