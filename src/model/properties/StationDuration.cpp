/*
 * Gives the tick length as a float product that leaves level out.
 */
#include "model/properties/StationDuration.hpp"

namespace quarry {

float StationDuration::CalculateFloatValue(std::int32_t level) const {
    static_cast<void>(level);
    return static_cast<float>(_baseValue) * static_cast<float>(_multiplier);
}

}  // namespace quarry
