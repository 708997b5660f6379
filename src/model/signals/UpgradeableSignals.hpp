/*
 * Groups the upgrade signals on two sides: some carry the info panel, others the upgradeable
 * entity itself.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Object.hpp"
#include "model/ModelFwd.hpp"
#include "toolkit/Signal.hpp"

namespace quarry {

/// Upgrades and their panels.
class UpgradeableSignals : public engine::Object {
public:
    toolkit::Signal<std::shared_ptr<IUpgradeableInfoUIComponent>> UpgradeButtonClicked;
    toolkit::Signal<std::shared_ptr<IUpgradeableInfoUIComponent>> AttemptToUpgradeUI;
    toolkit::Signal<std::shared_ptr<IUpgradeableInfoUIComponent>, std::shared_ptr<UpgradeDataContainer>> UpdateUI;
    /// (panel, entity level)
    toolkit::Signal<std::shared_ptr<IUpgradeableInfoUIComponent>, std::int32_t> EntityUpgraded_UI;
    // Takes the entity rather than a panel, so an upgrade can be requested without any panel,
    // unlike AttemptToUpgradeUI.
    toolkit::Signal<std::shared_ptr<IUpgradeableRuntimeVO>> AttemptToUpgrade;
    toolkit::Signal<std::shared_ptr<IUpgradeableRuntimeVO>> Upgraded;
};

}  // namespace quarry
