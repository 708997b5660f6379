#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/scene/Object.hpp"
#include "model/runtime/IUpgradeableRuntimeVO.hpp"

namespace quarry {

/// The upgrade offer of one station or forge: what one press of its upgrade button buys, and what its panel shows.
class UpgradeDataContainer : public engine::Object {
public:
    std::shared_ptr<IUpgradeableRuntimeVO> upgradeableRuntimeVO;
    /// The entity's level when the offer was made.
    std::int32_t currentLevel = 0;
    /// The next level at which the upgrade bar's multiplier rises, if any.
    std::optional<std::int32_t> nextMultiplierLevel;
    /// The last such level reached; 0 before the first.
    std::int32_t previousMultiplierLevel = 0;
    /// Levels bought; 0 when not even one is affordable.
    std::int32_t upgradeAmount = 0;
    /// Their summed price; 0 when none is bought.
    double upgradeCost = 0.0;
    /// What the panel shows: `upgradeAmount`, or 1 when that is 0.
    std::int32_t tempUpgradeAmount = 0;
    /// What the panel shows: `upgradeCost`, or the price of one level when that is 0.
    double tempUpgradeCost = 0.0;
    /// Whether the gold covers `tempUpgradeCost`.
    bool hasEnoughSoftCurrency = false;
};

}  // namespace quarry
