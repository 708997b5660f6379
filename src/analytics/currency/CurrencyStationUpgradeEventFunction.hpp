#pragma once

#include <memory>

#include "analytics/currency/CurrencyChangedAnalyticsEventBaseFunction.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"

namespace quarry {

/// The "currency" event of paying for an upgrade (its parameter is the upgrade offer): the cause as "source", the
/// gold of one tick of the upgraded entity as it is now, "elixir" 0 and the entity's kind in lower case.
class CurrencyStationUpgradeEventFunction final : public CurrencyChangedAnalyticsEventBaseFunction {
public:
    void Inject(toolkit::Injector& injector) override;
    /// Warning: throws ValueException (TypeMismatch) when the parameter is not an `UpgradeDataContainer`.
    void Execute(double amount, CurrencyType currencyType, std::shared_ptr<engine::Object> eventParam) override;

private:
    std::shared_ptr<IMVCFunctionBinder> _functionBinder;
};

}  // namespace quarry
