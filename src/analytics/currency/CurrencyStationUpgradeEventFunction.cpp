/*
 * Extends the base's amount event with what the upgraded entity earns and what kind it is. The
 * entity comes out of the upgrade offer in `eventParam`, so that pointer is copied into the base
 * call and read afterwards. A parameter of another type throws before `SendEvent`, and no event is
 * logged.
 */
#include "analytics/currency/CurrencyStationUpgradeEventFunction.hpp"

#include <string>
#include <utility>

#include "analytics/AnalyticsEventParameters.hpp"
#include "gameplay/earning/GetEarnableEarningFunction.hpp"
#include "gameplay/upgrades/UpgradeDataContainer.hpp"
#include "model/enums/EntityTypeName.hpp"
#include "model/runtime/IEarnableEntityRuntimeVO.hpp"
#include "model/utils/EntityUtils.hpp"
#include "toolkit/Injector.hpp"
#include "toolkit/Value.hpp"

namespace quarry {

namespace {

constexpr std::int32_t kNoElixir = 0;

}  // namespace

void CurrencyStationUpgradeEventFunction::Inject(toolkit::Injector& injector) {
    CurrencyChangedAnalyticsEventBaseFunction::Inject(injector);
    injector.Get(_functionBinder);
}

void CurrencyStationUpgradeEventFunction::Execute(double amount, CurrencyType currencyType,
                                                  std::shared_ptr<engine::Object> eventParam) {
    CurrencyChangedAnalyticsEventBaseFunction::Execute(amount, currencyType, eventParam);
    const auto offer = toolkit::Value(eventParam).As<std::shared_ptr<UpgradeDataContainer>>();
    const std::shared_ptr<IUpgradeableRuntimeVO>& upgraded = offer->upgradeableRuntimeVO;
    // An upgraded entity that is not an earnable one gives null here and reports 0.0 as
    // "generated_coin".
    const auto earnable = std::dynamic_pointer_cast<IEarnableEntityRuntimeVO>(upgraded);
    const double generatedCoin = earnable ? _functionBinder->Run<double, GetEarnableEarningFunction>(earnable) : 0.0;
    AddEnumSource(CurrencyChangeOperation::StationUpgrade);
    // The kind is read from the entity itself, so the offer must hold one even when nothing is
    // earned.
    eventData.Set("generated_coin", generatedCoin)
        .Set("elixir", kNoElixir)
        .Set("type", AnalyticsEventParameters::LowerCase(EntityTypeName(EntityUtils::GetEntityType(*upgraded))));
    SendEvent();
}

}  // namespace quarry
