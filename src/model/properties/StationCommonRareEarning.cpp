/*
 * Multiplies level by base value as floats, then widens the product.
 */
#include "model/properties/StationCommonRareEarning.hpp"

namespace quarry {

double StationCommonRareEarning::CalculateValue(std::int32_t level) const {
    return static_cast<float>(level) * static_cast<float>(_baseValue);
}

}  // namespace quarry
