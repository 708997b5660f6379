#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "framework/function/IMVCFunctionBinder.hpp"
#include "framework/function/MVCFunction.hpp"
#include "gameplay/upgrades/UpgradeDataContainer.hpp"
#include "model/player/IPlayerModel.hpp"

namespace quarry {

/// The upgrade offer of a station or forge: as many levels as the gold covers, but never past the next level at
/// which its upgrade bar's multiplier rises. An entity without a price gets an offer that buys nothing and shows
/// one level for nothing, never affordable.
class GetUpgradeDataContainerFunction final
    : public MVCFunction<std::shared_ptr<UpgradeDataContainer>, std::shared_ptr<IUpgradeableRuntimeVO>> {
public:
    void Inject(toolkit::Injector& injector) override;
    std::shared_ptr<UpgradeDataContainer> Execute(std::shared_ptr<IUpgradeableRuntimeVO> upgradeable) override;

private:
    /// Fills the amount and cost: each further level is kept only while the sum with it stays affordable, so the
    /// cost is exactly the sum of the levels bought.
    void BuyAffordableLevels(UpgradeDataContainer& offer) const;
    void ShowOneLevelWhenNoneIsBought(UpgradeDataContainer& offer) const;

    std::shared_ptr<IPlayerModel> _playerModel;
    std::shared_ptr<IMVCFunctionBinder> _functionBinder;
};

}  // namespace quarry
