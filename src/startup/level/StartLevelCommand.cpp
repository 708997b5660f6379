/*
 * Dispatches the level's Start signal before the analytics one, so the report is not sent until
 * the start has been dispatched.
 */
#include "startup/level/StartLevelCommand.hpp"

#include "model/signals/AnalyticsSignals.hpp"
#include "model/signals/LevelSignals.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void StartLevelCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_levelSignals);
    injector.Get(_analyticsSignals);
}

void StartLevelCommand::Execute() {
    _levelSignals->Start.Dispatch();
    _analyticsSignals->LevelStarted.Dispatch();
}

}  // namespace quarry
