#pragma once

#include <cstdint>

#include "engine/time/IWallClock.hpp"

namespace engine {

/// A wall clock that starts at a chosen local time and moves only when advanced (headless runs, tests).
class SteppedWallClock final : public IWallClock {
public:
    explicit SteppedWallClock(const LocalDateTime& start);

    [[nodiscard]] LocalDateTime Now() const override;
    void Advance(double seconds) { elapsed += seconds; }

private:
    std::int64_t startSeconds;
    double elapsed = 0.0;
};

}  // namespace engine
