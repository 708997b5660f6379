#pragma once

#include <vector>

#include "engine/analytics/IAnalyticsSink.hpp"

namespace engine {

/// Keeps every event it is given, in order; tests read them back.
class RecordingAnalyticsSink final : public IAnalyticsSink {
public:
    void Write(const AnalyticsEvent& event) override { events.push_back(event); }

    [[nodiscard]] const std::vector<AnalyticsEvent>& Events() const { return events; }
    void Clear() { events.clear(); }

private:
    std::vector<AnalyticsEvent> events;
};

}  // namespace engine
