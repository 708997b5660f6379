#pragma once

#include "model/lists/EarnableTickProgressContainer.hpp"

namespace quarry {

/// What a panel shows of an earning tick. A card assigned mid-tick restarts the tick's length while its progress
/// runs on, so the progress may pass the length: the time left never goes below 0 and the bar never past full.
class EarnableTickDisplay {
public:
    /// max(0, duration - progress).
    [[nodiscard]] static float SecondsLeft(const EarnableTickProgressContainer& tick);
    /// progress / duration within 0..1; 0 when that is NaN.
    [[nodiscard]] static float Fill(const EarnableTickProgressContainer& tick);
};

}  // namespace quarry
