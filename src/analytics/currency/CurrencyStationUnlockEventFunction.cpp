/*
 * Builds the chest form on the base's fresh event and sends it; `eventParam` is copied into the
 * base call because `AddChestForm` still needs it.
 */
#include "analytics/currency/CurrencyStationUnlockEventFunction.hpp"

namespace quarry {

void CurrencyStationUnlockEventFunction::Execute(double amount, CurrencyType currencyType,
                                                 std::shared_ptr<engine::Object> eventParam) {
    CurrencyChangedAnalyticsEventBaseFunction::Execute(amount, currencyType, eventParam);
    AddChestForm(CurrencyChangeOperation::StationUnlocked, currencyType, eventParam);
    SendEvent();
}

}  // namespace quarry
