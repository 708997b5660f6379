/*
 * Sends one "station_automate" event per run. Inject fetches the station and the manager level;
 * Execute turns the station into its shared text form and sends the level as a number, so the
 * station pointer must not be null.
 */
#include "analytics/commands/StationAutomatedAnalyticsCommand.hpp"

#include "analytics/AnalyticsEventParameters.hpp"
#include "model/runtime/StationRuntimeVO.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void StationAutomatedAnalyticsCommand::Inject(toolkit::Injector& injector) {
    AnalyticsEventCommand::Inject(injector);
    injector.Get(_stationRuntimeVO);
    injector.Get(_requiredAutomatedLevel);
}

void StationAutomatedAnalyticsCommand::Execute() {
    Send("station_automate", LevelParameters()
                                 .Set("station_type", AnalyticsEventParameters::StationTypeText(*_stationRuntimeVO))
                                 .Set("manager_level", _requiredAutomatedLevel));
}

}  // namespace quarry
