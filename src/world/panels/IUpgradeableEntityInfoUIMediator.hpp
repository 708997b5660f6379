#pragma once

#include <memory>

#include "model/enums/CurrencyChangeOperation.hpp"
#include "model/signals/PlayerSignals.hpp"

namespace quarry {

/// The mediator of an upgradeable entity's panel: every change of the gold refreshes its upgrade offer.
class IUpgradeableEntityInfoUIMediator {
public:
    virtual ~IUpgradeableEntityInfoUIMediator() = default;

    [[nodiscard]] virtual const std::shared_ptr<quarry::PlayerSignals>& PlayerSignals() const = 0;
    virtual void SetPlayerSignals(std::shared_ptr<quarry::PlayerSignals> signals) = 0;
    virtual void PlayerSoftCurrencyChangedListener(double softCurrency,
                                                   CurrencyChangeOperation currencyChangeOperation) = 0;
};

}  // namespace quarry
