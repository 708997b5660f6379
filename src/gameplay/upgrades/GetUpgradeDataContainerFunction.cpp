/*
 * Builds the offer in three passes over one container: the level and the multiplier bounds come
 * first because the buying loop stops at the next bound, then the affordable levels, then the
 * figures for display, which need the result of the loop. The player's gold is only queried;
 * spending it and raising levels is left to the command that receives the offer. A null entity
 * gives back an offer with its default values.
 */
#include "gameplay/upgrades/GetUpgradeDataContainerFunction.hpp"

#include "gameplay/upgrades/GetUpgradeableListModelFunction.hpp"
#include "model/properties/Price.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void GetUpgradeDataContainerFunction::Inject(toolkit::Injector& injector) {
    MVCFunction::Inject(injector);
    injector.Get(_playerModel);
    injector.Get(_functionBinder);
}

std::shared_ptr<UpgradeDataContainer> GetUpgradeDataContainerFunction::Execute(
    std::shared_ptr<IUpgradeableRuntimeVO> upgradeable) {
    auto offer = std::make_shared<UpgradeDataContainer>();
    offer->upgradeableRuntimeVO = upgradeable;
    if (!upgradeable) {
        return offer;
    }
    offer->currentLevel = upgradeable->EntityLevel();
    const auto listModel =
        _functionBinder->Run<std::shared_ptr<IUpgradeableListModel>, GetUpgradeableListModelFunction>(upgradeable);
    if (listModel) {
        offer->nextMultiplierLevel = listModel->GetNextMultiplierLevel(upgradeable);
        offer->previousMultiplierLevel = listModel->GetPreviousMultiplierLevel(upgradeable);
    }
    BuyAffordableLevels(*offer);
    ShowOneLevelWhenNoneIsBought(*offer);
    return offer;
}

void GetUpgradeDataContainerFunction::BuyAffordableLevels(UpgradeDataContainer& offer) const {
    const std::shared_ptr<Price> price = offer.upgradeableRuntimeVO->Price();
    if (!price) {
        return;
    }
    const std::optional<std::int32_t> next = offer.nextMultiplierLevel;
    std::int32_t count = 0;
    double sum = 0.0;
    while (true) {
        // Prices the step that leaves level `currentLevel + count`, so the first level bought
        // costs the value at the current level.
        const double candidate = sum + price->CalculateValue(offer.currentLevel + count);
        if (!_playerModel->HasEnoughSoftCurrency(candidate)) {
            break;
        }
        sum = candidate;
        ++count;
        // Checked after the level is counted: from level 8 with a bound of 10 and ample gold,
        // levels 8 and 9 are priced and the loop ends with a count of 2.
        if (next && offer.currentLevel + count >= *next) {
            break;
        }
    }
    offer.upgradeAmount = count;
    offer.upgradeCost = sum;
}

void GetUpgradeDataContainerFunction::ShowOneLevelWhenNoneIsBought(UpgradeDataContainer& offer) const {
    offer.tempUpgradeAmount = offer.upgradeAmount != 0 ? offer.upgradeAmount : 1;
    const std::shared_ptr<Price> price = offer.upgradeableRuntimeVO->Price();
    if (!price) {
        offer.tempUpgradeCost = 0.0;
        offer.hasEnoughSoftCurrency = false;
        return;
    }
    offer.tempUpgradeCost = offer.upgradeCost != 0.0 ? offer.upgradeCost : price->CalculateValue(offer.currentLevel);
    // Asked about the shown cost, not the bought one: with 50 gold and a level priced at 80, the
    // amount is 0, the panel shows 1 level for 80, and this is false.
    offer.hasEnoughSoftCurrency = _playerModel->HasEnoughSoftCurrency(offer.tempUpgradeCost);
}

}  // namespace quarry
