/*
 * Names the event and leaves its parameters to the inherited `SendStep`.
 */
#include "analytics/commands/TutorialStartAnalyticsEventCommand.hpp"

namespace quarry {

void TutorialStartAnalyticsEventCommand::Execute() {
    SendStep("tutorial_start");
}

}  // namespace quarry
