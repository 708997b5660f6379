#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"
#include "gameplay/upgrades/UpgradeDataContainer.hpp"
#include "model/signals/AnalyticsSignals.hpp"
#include "model/signals/PlayerSignals.hpp"
#include "model/signals/UpgradeableSignals.hpp"

namespace quarry {

/// Buys an offer's levels.
/// Order: the levels rise (the saved level is written at once), the cost is removed as one amount (StationUpgrade,
/// the forge's too, the offer as sender), `Upgraded`, then the analytics event.
class UpgradeUpgradeableEntityCommand final : public MVCCommand<std::shared_ptr<UpgradeDataContainer>> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute(std::shared_ptr<UpgradeDataContainer> offer) override;

private:
    std::shared_ptr<IMVCFunctionBinder> _functionBinder;
    std::shared_ptr<PlayerSignals> _playerSignals;
    std::shared_ptr<UpgradeableSignals> _upgradeableSignals;
    std::shared_ptr<AnalyticsSignals> _analyticsSignals;
};

}  // namespace quarry
