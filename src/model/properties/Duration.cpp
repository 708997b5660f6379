/*
 * Narrows the cached tick length to float, and starts that cache at the base value.
 */
#include "model/properties/Duration.hpp"

namespace quarry {

float Duration::CalculateFloatValue(std::int32_t level) const {
    static_cast<void>(level);
    return static_cast<float>(_finalValue);
}

void Duration::CompleteConstruction() {
    EarnablePropertyBase::CompleteConstruction();
    // Must follow the base call, which fills the cache from the level formula.
    _finalValue = _baseValue;
}

}  // namespace quarry
