#pragma once

#include "engine/time/IMonotonicClock.hpp"

namespace engine {

/// A monotonic clock that moves only when advanced (headless runs, tests).
class SteppedMonotonicClock final : public IMonotonicClock {
public:
    [[nodiscard]] double NowSeconds() const override { return now; }
    void Advance(double seconds) { now += seconds; }
    void Set(double seconds) { now = seconds; }

private:
    double now = 0.0;
};

}  // namespace engine
