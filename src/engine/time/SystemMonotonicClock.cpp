/*
 * Gives the time since the object was constructed, in seconds with their fraction.
 */
#include "engine/time/SystemMonotonicClock.hpp"

namespace engine {

double SystemMonotonicClock::NowSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin).count();
}

}  // namespace engine
