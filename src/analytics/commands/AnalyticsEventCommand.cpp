/*
 * Gives event commands their shared inputs and their way out: LevelParameters reads the injected
 * player model, and Send passes the finished event to the injected client.
 */
#include "analytics/commands/AnalyticsEventCommand.hpp"

#include <utility>

#include "analytics/Analytics.hpp"
#include "analytics/AnalyticsEventParameters.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

// An override must call this, because LevelParameters and Send dereference both pointers.
void AnalyticsEventCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_playerModel);
    injector.Get(_analyticsClient);
}

engine::AnalyticsParameters AnalyticsEventCommand::LevelParameters() const {
    return AnalyticsEventParameters::ForLevel(_playerModel->GetGameLevelIndex());
}

void AnalyticsEventCommand::Send(std::string eventName, engine::AnalyticsParameters parameters) const {
    Corvalen::Analytics::LogEvent(*_analyticsClient, std::move(eventName), std::move(parameters));
}

}  // namespace quarry
