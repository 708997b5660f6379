#pragma once

#include <cstdint>
#include <string>

#include "engine/analytics/AnalyticsParameters.hpp"

namespace engine {

/// One event as the client hands it to its sink.
struct AnalyticsEvent {
    /// The engine's frame counter when the event was sent (the first frame is 1; 0 before any frame).
    std::int64_t frame = 0;
    std::string name;
    AnalyticsParameters parameters;
};

}  // namespace engine
