/*
 * Asks a bound function for an upgrade offer on the injected entity and releases with that offer
 * as the argument for the next step.
 */
#include "gameplay/upgrades/AttemptToUpgradeCommand.hpp"

#include "gameplay/upgrades/GetUpgradeDataContainerFunction.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void AttemptToUpgradeCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_upgradeableRuntimeVO);
    injector.Get(_functionBinder);
}

void AttemptToUpgradeCommand::Execute() {
    Retain();
    if (!_upgradeableRuntimeVO) {
        Fail();
        return;
    }
    auto offer = _functionBinder->Run<std::shared_ptr<UpgradeDataContainer>, GetUpgradeDataContainerFunction>(
        _upgradeableRuntimeVO);
    // An offer with an amount of 0 counts as no offer and ends the attempt, just as a missing
    // entity does.
    if (offer->upgradeAmount == 0) {
        Fail();
        return;
    }
    Release({toolkit::Value(std::move(offer))});
}

}  // namespace quarry
