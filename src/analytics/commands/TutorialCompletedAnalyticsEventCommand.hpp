#pragma once

#include "analytics/commands/TutorialAnalyticsEventCommandBase.hpp"

namespace quarry {

/// Sends "tutorial_completed" when a tutorial step completed.
class TutorialCompletedAnalyticsEventCommand final : public TutorialAnalyticsEventCommandBase {
public:
    void Execute() override;
};

}  // namespace quarry
