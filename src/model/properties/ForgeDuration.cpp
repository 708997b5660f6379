/*
 * Narrows the base value instead of the cached one, so level and multiplier changes do not reach
 * the result.
 */
#include "model/properties/ForgeDuration.hpp"

namespace quarry {

float ForgeDuration::CalculateFloatValue(std::int32_t level) const {
    static_cast<void>(level);
    return static_cast<float>(_baseValue);
}

}  // namespace quarry
