#pragma once

#include "engine/scene/Object.hpp"

namespace quarry {

/// The configured base numbers of an entity that earns gold in ticks and is upgraded with gold.
class IEarnableEntityConfigVO : public virtual engine::Object {
public:
    [[nodiscard]] virtual double EarningValue() const = 0;
    virtual void SetEarningValue(double value) = 0;
    [[nodiscard]] virtual double PriceValue() const = 0;
    virtual void SetPriceValue(double value) = 0;
    /// Seconds of one tick.
    [[nodiscard]] virtual float DurationValue() const = 0;
    virtual void SetDurationValue(float value) = 0;
};

}  // namespace quarry
