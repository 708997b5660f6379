/*
 * Turns a tick's progress and length into values a panel can draw.
 */
#include "world/panels/EarnableTickDisplay.hpp"

#include <algorithm>
#include <cmath>

namespace quarry {

float EarnableTickDisplay::SecondsLeft(const EarnableTickProgressContainer& tick) {
    return std::max(0.0f, tick.RemainingTime());
}

float EarnableTickDisplay::Fill(const EarnableTickProgressContainer& tick) {
    const float fill = tick.progress / tick.duration;
    // 0 / 0 is NaN, which clamp would let through; 3 / 2 gives 1.
    return std::isnan(fill) ? 0.0f : std::clamp(fill, 0.0f, 1.0f);
}

}  // namespace quarry
