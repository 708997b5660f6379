/*
 * Reports a completed level and then advances the index by one: a player at 4 is reported at 4,
 * then stored as 5. The new index is not checked here.
 */
#include "startup/level/LevelCompletedCommand.hpp"

#include "model/player/IPlayerModel.hpp"
#include "model/signals/AnalyticsSignals.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void LevelCompletedCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_playerModel);
    injector.Get(_analyticsSignals);
}

void LevelCompletedCommand::Execute() {
    _analyticsSignals->LevelCompleted.Dispatch();
    _playerModel->SetGameLevelIndex(_playerModel->GetGameLevelIndex() + 1);
}

}  // namespace quarry
