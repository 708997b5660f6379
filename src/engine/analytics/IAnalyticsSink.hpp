#pragma once

#include "engine/analytics/AnalyticsEvent.hpp"

namespace engine {

/// Where the analytics client puts its events, one at a time, in send order.
class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;

    /// Warning: called inside the game's frame; it must neither block for long nor throw.
    virtual void Write(const AnalyticsEvent& event) = 0;
};

}  // namespace engine
