/*
 * Activates the station in its list model, then hands the same runtime object to analytics and to
 * the earning side.
 */
#include "gameplay/mining/StationMiningCompletedCommand.hpp"

#include "model/signals/AnalyticsSignals.hpp"
#include "model/signals/EarnableSignals.hpp"

namespace quarry {

void StationMiningCompletedCommand::Inject(toolkit::Injector& injector) {
    EntityMiningCompletedBaseCommand::Inject(injector);
    injector.Get(analyticsSignals);
    injector.Get(earnableSignals);
}

void StationMiningCompletedCommand::CompleteKind() {
    // Comes first, so that handlers of both signals below receive a station that has already been
    // activated.
    _entityListModel->Activate(_runtimeVO);
    analyticsSignals->StationUnlocked.Dispatch(_runtimeVO);
    earnableSignals->TickStarted.Dispatch(_runtimeVO);
}

}  // namespace quarry
