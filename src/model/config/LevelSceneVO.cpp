/*
 * Tracks which level of a scene is being played, by a shared pointer into the same objects that
 * levelList holds, so a change of the flag shows through both.
 */
#include "model/config/LevelSceneVO.hpp"

#include <algorithm>
#include <string>

#include "engine/log/Log.hpp"
#include "model/config/ConfigJson.hpp"

namespace quarry {

void LevelSceneVO::LevelStart(std::int32_t levelIndex) {
    // Entries are dereferenced unchecked; lists read from JSON hold no null, as ReadShared creates
    // an object per element.
    const auto found =
        std::find_if(levelList.begin(), levelList.end(),
                     [levelIndex](const std::shared_ptr<LevelVO>& level) { return level->level == levelIndex; });
    if (found == levelList.end()) {
        engine::Log::Error("LevelSceneVO", "the scene holds no level " + std::to_string(levelIndex));
        return;
    }
    currentLevelVO = *found;
    currentLevelVO->isLevelActive = true;
}

void LevelSceneVO::LevelCompleted() {
    if (currentLevelVO) {
        // The pointer itself is kept, so the finished level stays reachable.
        currentLevelVO->isLevelActive = false;
    }
}

void from_json(const nlohmann::json& json, LevelSceneVO& scene) {
    ConfigJson::Read(json, "ageType", scene.ageType);
    ConfigJson::Read(json, "levelList", scene.levelList);
}

}  // namespace quarry
