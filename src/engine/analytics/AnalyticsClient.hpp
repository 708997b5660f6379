#pragma once

#include <memory>
#include <string>

#include "engine/analytics/AnalyticsParameters.hpp"
#include "engine/analytics/IAnalyticsSink.hpp"
#include "engine/scene/Object.hpp"

namespace engine {

class Clock;

/// The engine's analytics client: stamps each event with the frame it is sent in and hands it to its sink at once.
/// Without a sink, events are dropped. One client per engine; the application gives it its sink.
class AnalyticsClient final : public Object {
public:
    explicit AnalyticsClient(const Clock& clock);

    void SetSink(std::shared_ptr<IAnalyticsSink> newSink) { sink = std::move(newSink); }
    [[nodiscard]] const std::shared_ptr<IAnalyticsSink>& Sink() const { return sink; }

    /// Never throws: a sink that fails gives one error line and the event is dropped.
    void Send(std::string eventName, AnalyticsParameters parameters) noexcept;

private:
    const Clock& clock;
    std::shared_ptr<IAnalyticsSink> sink;
};

}  // namespace engine
