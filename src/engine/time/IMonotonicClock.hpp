#pragma once

namespace engine {

/// Seconds on a clock that never jumps (the save throttle measures with it).
class IMonotonicClock {
public:
    virtual ~IMonotonicClock() = default;
    [[nodiscard]] virtual double NowSeconds() const = 0;
};

}  // namespace engine
