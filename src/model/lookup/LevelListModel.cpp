/*
 * Loads the level scenes, finds them by game level index and keeps the one being played.
 * SetCurrentLevelSceneVO goes through the same lookup as outside callers, so both agree on which
 * scene holds a level.
 */
#include "model/lookup/LevelListModel.hpp"

#include <string>
#include <utility>

#include "engine/log/Log.hpp"
#include "model/config/LoadAsset.hpp"

namespace quarry {

void LevelListModel::PostConstruct() {
    if (auto data = LoadAsset<CD_LevelDataList>(kDataPath)) {
        _data = std::move(data);
    }
}

std::shared_ptr<LevelSceneVO> LevelListModel::GetLevelSceneVO(std::int32_t level) const {
    return _data->GetLevelSceneVO(level);
}

void LevelListModel::SetCurrentLevelSceneVO(std::int32_t level) {
    std::shared_ptr<LevelSceneVO> scene = GetLevelSceneVO(level);
    if (!scene) {
        engine::Log::Error("LevelListModel", "no level scene holds level " + std::to_string(level));
        return;
    }
    _currentLevelSceneVO = std::move(scene);
    // Goes through the member because the move above has left `scene` empty.
    _currentLevelSceneVO->LevelStart(level);
}

std::shared_ptr<LevelSceneVO> LevelListModel::GetCurrentLevelSceneVO() const {
    return _currentLevelSceneVO;
}

}  // namespace quarry
