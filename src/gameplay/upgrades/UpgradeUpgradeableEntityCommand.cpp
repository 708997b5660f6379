/*
 * Applies an offer exactly as it was computed: amount and cost come from the container and are not
 * checked against the player's gold again. The offer itself must not be null, as its entity is
 * read at once.
 */
#include "gameplay/upgrades/UpgradeUpgradeableEntityCommand.hpp"

#include "gameplay/upgrades/GetUpgradeableListModelFunction.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void UpgradeUpgradeableEntityCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_functionBinder);
    injector.Get(_playerSignals);
    injector.Get(_upgradeableSignals);
    injector.Get(_analyticsSignals);
}

void UpgradeUpgradeableEntityCommand::Execute(std::shared_ptr<UpgradeDataContainer> offer) {
    const std::shared_ptr<IUpgradeableRuntimeVO> upgradeable = offer->upgradeableRuntimeVO;
    const auto listModel =
        _functionBinder->Run<std::shared_ptr<IUpgradeableListModel>, GetUpgradeableListModelFunction>(upgradeable);
    if (listModel) {
        listModel->UpgradeRuntimeData(upgradeable, offer->upgradeAmount);
    }
    _playerSignals->RemoveSoftCurrency.Dispatch(offer->upgradeCost, CurrencyChangeOperation::StationUpgrade,
                                                std::shared_ptr<engine::Object>(offer));
    // Dispatched after the level change and the request to remove the cost, so a listener that
    // reads the entity finds its new level.
    _upgradeableSignals->Upgraded.Dispatch(upgradeable);
    _analyticsSignals->EntityUpgraded.Dispatch(upgradeable);
}

}  // namespace quarry
