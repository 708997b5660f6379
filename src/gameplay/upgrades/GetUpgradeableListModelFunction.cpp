/*
 * Picks one of two injected list models by the entity's kind. Callers must check the result, since
 * a null entity also gives null.
 */
#include "gameplay/upgrades/GetUpgradeableListModelFunction.hpp"

#include "toolkit/Injector.hpp"

namespace quarry {

void GetUpgradeableListModelFunction::Inject(toolkit::Injector& injector) {
    MVCFunction::Inject(injector);
    injector.Get(_stationListModel);
    injector.Get(_forgeListModel);
}

std::shared_ptr<IUpgradeableListModel> GetUpgradeableListModelFunction::Execute(
    std::shared_ptr<IUpgradeableRuntimeVO> upgradeable) {
    if (!upgradeable) {
        return nullptr;
    }
    // A new upgradeable kind needs its own case here; without one its offers carry no multiplier
    // bounds and the upgrade command raises no level.
    switch (upgradeable->EntityType()) {
        case EntityType::Station:
            return _stationListModel;
        case EntityType::Forge:
            return _forgeListModel;
        default:
            return nullptr;
    }
}

}  // namespace quarry
