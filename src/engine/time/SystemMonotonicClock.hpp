#pragma once

#include <chrono>

#include "engine/time/IMonotonicClock.hpp"

namespace engine {

/// std::chrono::steady_clock, counted from the clock's creation.
class SystemMonotonicClock final : public IMonotonicClock {
public:
    [[nodiscard]] double NowSeconds() const override;

private:
    std::chrono::steady_clock::time_point origin = std::chrono::steady_clock::now();
};

}  // namespace engine
