#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

namespace engine {

class Engine;

/// Drives an engine without a display: frames of exactly (float)1/60 s, as fast as possible or paced to 60 per
/// second. Ends after the last frame or when `stopRequested` turns true (a signal handler sets it), then shuts
/// the engine down exactly as closing the window does.
class HeadlessLoop {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    /// Returns the number of frames run.
    static std::int64_t Run(Engine& engine, std::optional<std::int64_t> frames, bool realtime,
                            const std::atomic<bool>& stopRequested);
};

}  // namespace engine
