#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {
class Engine;
}

namespace support {

/// Bounds of `PumpFrames`: generous, so that only a hang reaches them.
struct PumpBounds {
    std::int64_t frames = 20000;
    std::chrono::milliseconds time{10000};
};

/// Runs frames of 1/60 s (about a millisecond of real time apart, so that loopback transfers move) until
/// `condition` holds or a bound passes; whether it held. The condition is checked before the first frame too.
[[nodiscard]] bool PumpFrames(engine::Engine& engine, const std::function<bool()>& condition, PumpBounds bounds = {});

}  // namespace support
