/*
 * Steps the engine until the frame count, the stop flag or the engine's own quit request ends the
 * loop, then shuts it down.
 */
#include "engine/loop/HeadlessLoop.hpp"

#include <chrono>
#include <thread>

#include "engine/loop/Engine.hpp"

namespace engine {

std::int64_t HeadlessLoop::Run(Engine& engine, std::optional<std::int64_t> frames, bool realtime,
                               const std::atomic<bool>& stopRequested) {
    using Clock = std::chrono::steady_clock;
    const auto frameLength = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds));
    auto nextFrameAt = Clock::now();
    std::int64_t ran = 0;
    while ((!frames || ran < *frames) && !stopRequested.load() && !engine.IsQuitRequested()) {
        engine.RunFrame(kFrameSeconds);
        ++ran;
        if (realtime) {
            // Deadlines add up from the first one instead of from now, so a slow frame is made up
            // by shorter sleeps.
            nextFrameAt += frameLength;
            std::this_thread::sleep_until(nextFrameAt);
        }
    }
    engine.Shutdown();
    return ran;
}

}  // namespace engine
