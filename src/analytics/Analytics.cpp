/*
 * Passes one named event to the client the caller supplies, replacing absent parameters with a
 * default-constructed set before sending.
 */
#include "analytics/Analytics.hpp"

#include <utility>

namespace quarry::Corvalen {

void Analytics::LogEvent(engine::AnalyticsClient& client, std::string eventName,
                         std::optional<engine::AnalyticsParameters> parameters) {
    client.Send(std::move(eventName), std::move(parameters).value_or(engine::AnalyticsParameters{}));
}

}  // namespace quarry::Corvalen
