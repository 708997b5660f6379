/*
 * Passes events to the current sink, keeping the sink's failures away from the caller.
 */
#include "engine/analytics/AnalyticsClient.hpp"

#include <exception>
#include <utility>

#include "engine/log/Log.hpp"
#include "engine/time/Clock.hpp"

namespace engine {

AnalyticsClient::AnalyticsClient(const Clock& clock) : clock(clock) {}

void AnalyticsClient::Send(std::string eventName, AnalyticsParameters parameters) noexcept {
    if (!sink) {
        return;
    }
    // The method is noexcept, so an exception leaving it would end the program; both handlers turn
    // it into a log line instead.
    try {
        sink->Write(AnalyticsEvent{clock.FrameCount(), std::move(eventName), std::move(parameters)});
    } catch (const std::exception& error) {
        Log::Error("Analytics", std::string("event dropped: ") + error.what());
    } catch (...) {
        Log::Error("Analytics", "event dropped: unknown error");
    }
}

}  // namespace engine
