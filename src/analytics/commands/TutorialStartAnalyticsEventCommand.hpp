#pragma once

#include "analytics/commands/TutorialAnalyticsEventCommandBase.hpp"

namespace quarry {

/// Sends "tutorial_start" when a tutorial step started.
class TutorialStartAnalyticsEventCommand final : public TutorialAnalyticsEventCommandBase {
public:
    void Execute() override;
};

}  // namespace quarry
