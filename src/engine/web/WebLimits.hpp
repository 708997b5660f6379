#pragma once

#include <chrono>
#include <cstdint>

#include "engine/bundles/ContentBundleFormat.hpp"

namespace engine {

/// Time limits and the size cap of one request. Passing a limit ends the request: a time limit as a
/// ConnectionError, the cap as a DataProcessingError.
struct WebLimits {
    /// The longest answer kept in memory.
    static constexpr std::uint64_t kMaxAnswerBytes = std::uint64_t{1024} * 1024;

    /// Connecting (name lookup and TLS included).
    std::chrono::milliseconds connect{5000};
    /// The whole request; zero for no limit (a download relies on the speed floor instead).
    std::chrono::milliseconds total{15000};
    /// A transfer slower than this many bytes per second for `slowFor` ends; zero for no floor.
    std::uint32_t slowBytesPerSecond = 0;
    std::chrono::seconds slowFor{0};
    /// The body is refused as soon as it passes this many bytes.
    std::uint64_t maxBodyBytes = kMaxAnswerBytes;

    /// An answer kept in memory: connect 5 s, 15 s in all, at most 1 MiB.
    [[nodiscard]] static constexpr WebLimits ForSmallRequest() { return {}; }
    /// A body streamed into a file: connect 5 s, no limit in all but ended below 1 KiB/s for 20 s, at most the
    /// largest content bundle.
    [[nodiscard]] static constexpr WebLimits ForDownload() {
        WebLimits limits;
        limits.total = std::chrono::milliseconds{0};
        limits.slowBytesPerSecond = 1024;
        limits.slowFor = std::chrono::seconds{20};
        limits.maxBodyBytes = ContentBundleFormat::kMaxBytes;
        return limits;
    }
};

}  // namespace engine
