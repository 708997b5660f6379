#pragma once

#include <cstdint>
#include <memory>

#include "model/runtime/IEntityRuntimeVO.hpp"

namespace quarry {

class Earning;
class Duration;

/// A grid entity that earns gold in ticks: a station or the forge.
class IEarnableEntityRuntimeVO : public virtual IEntityRuntimeVO {
public:
    /// Whether it earns without the player collecting (a manager card, or always for the forge).
    [[nodiscard]] virtual bool Automated() const = 0;
    virtual void SetAutomated(bool automated) = 0;
    /// The gold of one tick; nothing for a station whose kind earns nothing.
    [[nodiscard]] virtual std::shared_ptr<quarry::Earning> Earning() const = 0;
    virtual void SetEarning(std::shared_ptr<quarry::Earning> earning) = 0;
    /// The length of one tick.
    [[nodiscard]] virtual std::shared_ptr<quarry::Duration> Duration() const = 0;
    virtual void SetDuration(std::shared_ptr<quarry::Duration> duration) = 0;
    /// Sets the entity level, tells the view, then re-levels earning, tick length and price.
    virtual void SetLevel(std::int32_t level) = 0;
};

}  // namespace quarry
