#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// How a web request ended.
enum class WebResult : std::uint8_t {
    InProgress = 0,
    Success = 1,
    /// No usable answer: refused, unknown host, a time limit, TLS, a broken transfer, a scheme we do not speak.
    ConnectionError = 2,
    /// An answer with HTTP status 400 or more.
    ProtocolError = 3,
    /// An answer whose body could not be kept: over its cap, or the disk refused it.
    DataProcessingError = 4,
};

/// The result's name for log lines ("ConnectionError").
[[nodiscard]] constexpr std::string_view WebResultName(WebResult result) {
    switch (result) {
        case WebResult::InProgress:
            return "InProgress";
        case WebResult::Success:
            return "Success";
        case WebResult::ConnectionError:
            return "ConnectionError";
        case WebResult::ProtocolError:
            return "ProtocolError";
        case WebResult::DataProcessingError:
            return "DataProcessingError";
    }
    return "Unknown";
}

}  // namespace engine
