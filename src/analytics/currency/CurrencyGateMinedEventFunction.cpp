/*
 * Overwrites the level number the base `Execute` wrote, so that line has to follow it;
 * `eventParam` is copied, not moved, as `AddChestForm` reads it again.
 */
#include "analytics/currency/CurrencyGateMinedEventFunction.hpp"

namespace quarry {

void CurrencyGateMinedEventFunction::Execute(double amount, CurrencyType currencyType,
                                             std::shared_ptr<engine::Object> eventParam) {
    CurrencyChangedAnalyticsEventBaseFunction::Execute(amount, currencyType, eventParam);
    AddChestForm(CurrencyChangeOperation::GateMined, currencyType, eventParam);
    eventData.Set("level_id", _playerModel->GetGameLevelIndex());
    SendEvent();
}

}  // namespace quarry
