/*
 * Names the event; the inherited `SendStep` adds step and level keys.
 */
#include "analytics/commands/TutorialCompletedAnalyticsEventCommand.hpp"

namespace quarry {

void TutorialCompletedAnalyticsEventCommand::Execute() {
    SendStep("tutorial_completed");
}

}  // namespace quarry
