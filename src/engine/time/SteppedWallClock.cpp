/*
 * Adds the whole seconds advanced so far to a fixed start, so after 0.9 s it still shows the start
 * second.
 */
#include "engine/time/SteppedWallClock.hpp"

#include <cmath>

namespace engine {

SteppedWallClock::SteppedWallClock(const LocalDateTime& start) : startSeconds(start.ToSecondsSinceYearOne()) {}

LocalDateTime SteppedWallClock::Now() const {
    return LocalDateTime::FromSecondsSinceYearOne(startSeconds + static_cast<std::int64_t>(std::floor(elapsed)));
}

}  // namespace engine
