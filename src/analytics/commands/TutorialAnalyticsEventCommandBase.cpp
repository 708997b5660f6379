/*
 * Sends a tutorial step under the event name a subclass passes to `SendStep`. `Inject` has to run
 * first, because `SendStep` reads the step and the player model.
 */
#include "analytics/commands/TutorialAnalyticsEventCommandBase.hpp"

#include <utility>

#include "analytics/AnalyticsEventParameters.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void TutorialAnalyticsEventCommandBase::Inject(toolkit::Injector& injector) {
    AnalyticsEventCommand::Inject(injector);
    injector.Get(_tutorialStep);
}

void TutorialAnalyticsEventCommandBase::SendStep(std::string eventName) const {
    engine::AnalyticsParameters parameters;
    parameters.Set("step_id", _tutorialStep);
    AnalyticsEventParameters::AddLevelKeys(parameters, _playerModel->GetGameLevelIndex());
    Send(std::move(eventName), std::move(parameters));
}

}  // namespace quarry
