#pragma once

#include <memory>

#include "engine/scene/Object.hpp"
#include "model/lists/EarnableTickProgressContainer.hpp"
#include "model/runtime/IEarnableEntityRuntimeVO.hpp"

namespace quarry {

/// The earning ticks of the listed stations or forge, and the two multipliers that scale a tick's gold.
class IEarnableListModel : public virtual engine::Object {
public:
    /// The tick state of that very value object, made on first request; nothing when this model does not list it.
    virtual std::shared_ptr<EarnableTickProgressContainer> GetEarnableTickProgress(
        const std::shared_ptr<IEarnableEntityRuntimeVO>& earnable) = 0;
    /// Stops the entity's running tick.
    virtual void StopEarnableTickProgress(const std::shared_ptr<IEarnableEntityRuntimeVO>& earnable) = 0;
    /// The upgrade-bar multiplier at the entity's level; 1 without a table.
    [[nodiscard]] virtual double GetEntityBarMultiplier(
        const std::shared_ptr<IEarnableEntityRuntimeVO>& earnable) const = 0;
    /// The current mine's multiplier; 1 without a row.
    [[nodiscard]] virtual double GetLevelMultiplier(
        const std::shared_ptr<IEarnableEntityRuntimeVO>& earnable) const = 0;
    /// Stops every running tick and forgets every tick state; a second call finds nothing to stop.
    virtual void StopAllEarnableTicks() = 0;
};

}  // namespace quarry
