#pragma once

#include <cstdint>
#include <string>

#include "analytics/commands/AnalyticsEventCommand.hpp"

namespace quarry {

/// What the two tutorial events share: "step_id" comes first, then "level_id" and "event_id".
class TutorialAnalyticsEventCommandBase : public AnalyticsEventCommand {
public:
    void Inject(toolkit::Injector& injector) override;

protected:
    void SendStep(std::string eventName) const;

private:
    std::int32_t _tutorialStep = 0;
};

}  // namespace quarry
