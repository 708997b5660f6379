/*
 * Caches the result of the virtual CalculateValue and refreshes it through OnValueChange whenever
 * the level or multiplier is set, so reads compute nothing.
 */
#include "model/properties/EarnablePropertyBase.hpp"

namespace quarry {

EarnablePropertyBase::EarnablePropertyBase(ConstructionKey key, double baseValue, std::int32_t level)
    : _baseValue(baseValue), _level(level) {
    static_cast<void>(key);
}

double EarnablePropertyBase::Get(std::int32_t level) const {
    static_cast<void>(level);
    return _finalValue;
}

void EarnablePropertyBase::AddMultiplier(double value) {
    _multiplier *= value;
    OnValueChange();
}

void EarnablePropertyBase::RemoveMultiplier(double value) {
    // Expects a nonzero value added earlier: after adding 2 and 3 the multiplier is 6, and
    // removing 2 leaves 3.
    _multiplier /= value;
    OnValueChange();
}

void EarnablePropertyBase::OnValueChange() {
    _finalValue = CalculateValue(_level);
}

double EarnablePropertyBase::CalculateValue(std::int32_t level) const {
    return _baseValue * level * _multiplier;
}

void EarnablePropertyBase::SetLevel(std::int32_t level) {
    _level = level;
    OnValueChange();
}

}  // namespace quarry
