/*
 * Checks the saved level index against the level list, replaces it with 0 where possible, and
 * makes the resulting scene current. After Retain, Execute ends in either Fail or Release.
 */
#include "startup/level/CheckLevelDataCommand.hpp"

#include <string>

#include "model/config/LevelSceneVO.hpp"
#include "model/lookup/ILevelListModel.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/utils/LogUtils.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void CheckLevelDataCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_playerModel);
    injector.Get(_levelListModel);
}

void CheckLevelDataCommand::Execute() {
    Retain();
    const std::int32_t levelIndex = _playerModel->GetGameLevelIndex();
    if (!IsListed(levelIndex)) {
        LogUtils::LogError(*this, "LEVEL_DATA_CANNOT_BE_NULL => " + std::to_string(levelIndex));
        // A saved 0 has just been found missing, so only another index, say 7, needs the second
        // lookup.
        if (levelIndex == 0 || !IsListed(0)) {
            Fail();
            return;
        }
        _playerModel->SetGameLevelIndex(0);
    }
    // Read again, because the fallback may have changed it.
    _levelListModel->SetCurrentLevelSceneVO(_playerModel->GetGameLevelIndex());
    Release();
}

bool CheckLevelDataCommand::IsListed(std::int32_t levelIndex) const {
    return _levelListModel->GetLevelSceneVO(levelIndex) != nullptr;
}

}  // namespace quarry
