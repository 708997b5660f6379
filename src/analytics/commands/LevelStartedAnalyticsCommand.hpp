/*
 * Declares an event command that needs no injected values beyond the base's.
 */
#pragma once

#include "analytics/commands/AnalyticsEventCommand.hpp"

namespace quarry {

/// Sends "level_start".
class LevelStartedAnalyticsCommand final : public AnalyticsEventCommand {
public:
    void Execute() override;
};

}  // namespace quarry
