#pragma once

#include <optional>
#include <string>

#include "engine/analytics/AnalyticsClient.hpp"
#include "engine/analytics/AnalyticsParameters.hpp"

namespace quarry::Corvalen {

/// The game's one entry for usage events: fire and forget, nothing comes back.
class Analytics {
public:
    /// Hands the event to the client; absent parameters are sent as an empty list.
    static void LogEvent(engine::AnalyticsClient& client, std::string eventName,
                         std::optional<engine::AnalyticsParameters> parameters);
};

}  // namespace quarry::Corvalen
