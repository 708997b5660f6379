#pragma once

#include <memory>

#include "engine/scene/Object.hpp"
#include "framework/command/MVCCommand.hpp"
#include "model/enums/CurrencyChangeOperation.hpp"
#include "model/enums/CurrencyType.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/signals/AnalyticsSignals.hpp"
#include "model/signals/PlayerSignals.hpp"
#include "toolkit/Signal.hpp"

namespace quarry {

/// What the six currency request commands share: the request's values (amount, cause, event parameter), the player
/// model and the two announcements.
class CurrencyCommandBase : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;

protected:
    /// Order: the changed signal (new total, cause) first, then the analytics router (signed change, cause,
    /// currency, event parameter).
    void Announce(toolkit::Signal<double, CurrencyChangeOperation>& changed, double total, double signedChange,
                  CurrencyType currencyType, const std::shared_ptr<engine::Object>& eventParameter) const;

    /// The requested amount (positive, also for a removal).
    double _value = 0.0;
    CurrencyChangeOperation _currencyChangeOperation = CurrencyChangeOperation::Idle;
    /// The entity or record behind the change, for analytics.
    std::shared_ptr<engine::Object> _analyticsEventParameter;
    std::shared_ptr<PlayerSignals> _playerSignals;
    std::shared_ptr<AnalyticsSignals> _analyticsSignals;
    std::shared_ptr<IPlayerModel> _playerModel;
};

}  // namespace quarry
