/*
 * Picks the level to play next and requests its load. With scenes listed for 0 to 9, an index of
 * 10 finds none and becomes 0.
 */
#include "startup/level/LoadNextLevelCommand.hpp"

#include "engine/routine/Routine.hpp"
#include "framework/update/IUpdateProvider.hpp"
#include "model/config/LevelSceneVO.hpp"
#include "model/lookup/ILevelListModel.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/signals/LevelSignals.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {
namespace {

// Takes its own shared pointer to the signals, so it does not depend on the command still existing
// when the frame ends.
engine::Routine LoadAtEndOfFrame(std::shared_ptr<LevelSignals> levelSignals) {
    co_await engine::EndOfFrame();
    levelSignals->Load.Dispatch();
}

}  // namespace

void LoadNextLevelCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_playerModel);
    injector.Get(_levelListModel);
    injector.Get(_levelSignals);
    injector.Get(_updateProvider);
}

void LoadNextLevelCommand::Execute() {
    if (!_levelListModel->GetLevelSceneVO(_playerModel->GetGameLevelIndex())) {
        _playerModel->SetGameLevelIndex(0);
    }
    // The returned handle is dropped on purpose; nothing here waits for or stops the routine.
    static_cast<void>(_updateProvider->StartCoroutine(LoadAtEndOfFrame(_levelSignals)));
}

}  // namespace quarry
