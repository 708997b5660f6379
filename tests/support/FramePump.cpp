/*
 * Drives an engine frame by frame until the caller's condition holds or a frame or time bound runs
 * out.
 */
#include "support/FramePump.hpp"

#include <thread>

#include "engine/loop/Engine.hpp"

namespace support {

bool PumpFrames(engine::Engine& engine, const std::function<bool()>& condition, PumpBounds bounds) {
    const auto deadline = std::chrono::steady_clock::now() + bounds.time;
    for (std::int64_t frame = 0; frame < bounds.frames; ++frame) {
        if (condition()) {
            return true;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        engine.RunFrame(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The last frame may have met the condition, so it is checked once more.
    return condition();
}

}  // namespace support
