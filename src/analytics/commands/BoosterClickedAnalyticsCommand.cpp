/*
 * Sends one "booster" event per run: Inject fetches the booster type and ad flag after the base's
 * dependencies, and Execute appends them to the level keys.
 */
#include "analytics/commands/BoosterClickedAnalyticsCommand.hpp"

#include "toolkit/Injector.hpp"

namespace quarry {

void BoosterClickedAnalyticsCommand::Inject(toolkit::Injector& injector) {
    AnalyticsEventCommand::Inject(injector);
    injector.Get(_boosterType);
    injector.Get(_hasAdSource);
}

void BoosterClickedAnalyticsCommand::Execute() {
    Send("booster", LevelParameters().Set("booster_type", _boosterType).Set("ad", _hasAdSource));
}

}  // namespace quarry
