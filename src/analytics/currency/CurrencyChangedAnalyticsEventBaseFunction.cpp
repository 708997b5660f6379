/*
 * Holds the half-built event in the member `eventData` between calls: `Execute` fills it, the
 * source helpers add to it and `SendEvent` logs it. Both injected services must be there first,
 * since `Execute` reads the level from the player model and `SendEvent` logs through the client.
 */
#include "analytics/currency/CurrencyChangedAnalyticsEventBaseFunction.hpp"

#include <string>

#include "analytics/Analytics.hpp"
#include "analytics/AnalyticsEventParameters.hpp"
#include "model/enums/CurrencyChangeOperationName.hpp"
#include "model/enums/CurrencyTypeName.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void CurrencyChangedAnalyticsEventBaseFunction::Inject(toolkit::Injector& injector) {
    MVCVoidFunction::Inject(injector);
    injector.Get(_playerModel);
    injector.Get(_analyticsClient);
}

void CurrencyChangedAnalyticsEventBaseFunction::Execute(double amount, CurrencyType currencyType,
                                                        std::shared_ptr<engine::Object> /*eventParam*/) {
    // Assigning a whole new set drops the keys of an earlier run, so one object can serve several
    // events.
    eventData = AnalyticsEventParameters::ForLevel(_playerModel->GetGameLevelIndex());
    // An amount of 25 in soft currency becomes "softcurrency": 25.
    eventData.Set(CurrencyKey(currencyType), amount);
}

void CurrencyChangedAnalyticsEventBaseFunction::SendEvent() {
    Corvalen::Analytics::LogEvent(*_analyticsClient, "currency", eventData);
}

std::string CurrencyChangedAnalyticsEventBaseFunction::CurrencyKey(CurrencyType currencyType) {
    return AnalyticsEventParameters::LowerCase(CurrencyTypeName(currencyType));
}

void CurrencyChangedAnalyticsEventBaseFunction::AddEnumSource(CurrencyChangeOperation cause) {
    eventData.Set("source", AnalyticsEventParameters::EnumValue(cause));
}

void CurrencyChangedAnalyticsEventBaseFunction::AddTextSource(CurrencyChangeOperation cause) {
    eventData.Set("source", AnalyticsEventParameters::LowerCase(CurrencyChangeOperationName(cause)));
}

}  // namespace quarry
