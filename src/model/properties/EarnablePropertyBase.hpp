#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/scene/Object.hpp"

namespace quarry {

/// A number of a station or the forge that depends on its level: the gold of a tick, the tick length or the
/// upgrade price. It caches its value for the current level and recomputes it when the level or the multiplier
/// changes.
/// Warning: make properties with `Create`, never with a constructor alone: a constructor cannot reach the formula
/// of the class being built, so `Create` computes the first value once the object is complete.
class EarnablePropertyBase : public engine::Object {
protected:
    /// Lets only `Create` build a property.
    class ConstructionKey {
        friend class EarnablePropertyBase;
        ConstructionKey() = default;
    };

public:
    /// A complete property of type TProperty that already holds its own formula's value.
    /// `EarnablePropertyBase::Create<StationDuration>(baseValue, level, stationType)`
    template <typename TProperty, typename... TArguments>
    [[nodiscard]] static std::shared_ptr<TProperty> Create(TArguments&&... arguments) {
        static_assert(std::is_base_of_v<EarnablePropertyBase, TProperty>, "Create makes earnable properties only");
        auto property = std::make_shared<TProperty>(ConstructionKey{}, std::forward<TArguments>(arguments)...);
        static_cast<EarnablePropertyBase&>(*property).CompleteConstruction();
        return property;
    }

    /// The cached value for the current level.
    [[nodiscard]] virtual double Get() const { return _finalValue; }
    /// The cached value for the current level as well: the argument is not used.
    [[nodiscard]] virtual double Get(std::int32_t level) const;
    virtual void AddMultiplier(double value);
    virtual void RemoveMultiplier(double value);
    /// Recomputes the cached value for the current level.
    virtual void OnValueChange();
    /// The value at a level: base value x level x multiplier.
    [[nodiscard]] virtual double CalculateValue(std::int32_t level) const;
    virtual void SetLevel(std::int32_t level);

    [[nodiscard]] std::int32_t Level() const { return _level; }

protected:
    EarnablePropertyBase(ConstructionKey key, double baseValue, std::int32_t level);

    /// The first computation, run by `Create` on the complete object.
    virtual void CompleteConstruction() { OnValueChange(); }

    double _baseValue;
    std::int32_t _level;
    double _finalValue = 0.0;
    double _multiplier = 1.0;
};

}  // namespace quarry
