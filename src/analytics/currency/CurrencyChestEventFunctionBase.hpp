#pragma once

#include <memory>
#include <string>

#include "analytics/currency/CurrencyChangedAnalyticsEventBaseFunction.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"

namespace quarry {

class MiningCompleteChestReward;

/// The chest form of the "currency" event, shared by a gate's and a station's chest (sent with amount 0 and the
/// currency Chest): the currency key goes, then "source", "chest", "coin", "elixir" and "card" follow.
class CurrencyChestEventFunctionBase : public CurrencyChangedAnalyticsEventBaseFunction {
public:
    void Inject(toolkit::Injector& injector) override;

protected:
    /// Warning: throws ValueException (TypeMismatch) when the parameter is not a `MiningCompleteChestReward`.
    void AddChestForm(CurrencyChangeOperation cause, CurrencyType currencyType,
                      const std::shared_ptr<engine::Object>& eventParam);

    std::shared_ptr<IMVCFunctionBinder> _functionBinder;

private:
    /// The gold the claim credited; for a chest not claimed that way (a station's), the level's rate times the
    /// reward's income seconds, as it is now.
    [[nodiscard]] double Coin(const MiningCompleteChestReward& reward) const;
    /// The card rewards as a compact JSON object in reward order ("{}" without any); two rewards of one key are
    /// summed, as the chest credits both.
    [[nodiscard]] static std::string CardText(const MiningCompleteChestReward& reward);
};

}  // namespace quarry
