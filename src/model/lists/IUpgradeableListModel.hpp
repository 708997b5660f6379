#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/scene/Object.hpp"
#include "model/runtime/IUpgradeableRuntimeVO.hpp"

namespace quarry {

/// Levels of the listed stations or forge and where their upgrade bar's multiplier levels lie.
class IUpgradeableListModel : public virtual engine::Object {
public:
    /// Raises the value object's level, then its saved level (written at once).
    virtual void UpgradeRuntimeData(const std::shared_ptr<IUpgradeableRuntimeVO>& upgradeable, std::int32_t levels) = 0;
    /// The upgrade-bar multiplier at the entity's level; 1 without a table.
    [[nodiscard]] virtual double GetEntityBarMultiplier(
        const std::shared_ptr<IUpgradeableRuntimeVO>& upgradeable) const = 0;
    /// The next level at which the bar multiplier rises; nothing when it rises no more or has no such levels.
    [[nodiscard]] virtual std::optional<std::int32_t> GetNextMultiplierLevel(
        const std::shared_ptr<IUpgradeableRuntimeVO>& upgradeable) const = 0;
    /// The last level at which it rose; 0 before the first, or without such levels.
    [[nodiscard]] virtual std::int32_t GetPreviousMultiplierLevel(
        const std::shared_ptr<IUpgradeableRuntimeVO>& upgradeable) const = 0;
};

}  // namespace quarry
