#pragma once

#include "analytics/commands/AnalyticsEventCommand.hpp"

namespace quarry {

/// Sends "level_complete"; it runs before the level index advances, so "level_id" is the completed level's.
class LevelCompletedAnalyticsCommand final : public AnalyticsEventCommand {
public:
    void Execute() override;
};

}  // namespace quarry
