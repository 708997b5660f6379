#pragma once

#include <memory>

#include "engine/analytics/AnalyticsClient.hpp"
#include "engine/analytics/AnalyticsParameters.hpp"
#include "engine/scene/Object.hpp"
#include "framework/function/MVCVoidFunction.hpp"
#include "model/enums/CurrencyChangeOperation.hpp"
#include "model/enums/CurrencyType.hpp"
#include "model/player/IPlayerModel.hpp"

namespace quarry {

/// The "currency" event of one cause (amount, currency, the cause's detail). The base `Execute` starts a new
/// `eventData` with "level_id", "event_id" and the lower-case currency name holding the amount; a cause's function
/// runs it first, adds its own keys, and ends with `SendEvent`.
class CurrencyChangedAnalyticsEventBaseFunction
    : public MVCVoidFunction<double, CurrencyType, std::shared_ptr<engine::Object>> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute(double amount, CurrencyType currencyType, std::shared_ptr<engine::Object> eventParam) override;
    virtual void SendEvent();

protected:
    /// The key the base gives the amount: "softcurrency", "elixir", "diamond", "chest" or "ads".
    [[nodiscard]] static std::string CurrencyKey(CurrencyType currencyType);
    /// "source" as the cause itself, an enumeration value.
    void AddEnumSource(CurrencyChangeOperation cause);
    /// "source" as the cause's name in lower case ("agentpurchase").
    void AddTextSource(CurrencyChangeOperation cause);

    engine::AnalyticsParameters eventData;
    std::shared_ptr<IPlayerModel> _playerModel;
    std::shared_ptr<engine::AnalyticsClient> _analyticsClient;
};

}  // namespace quarry
