/*
 * Finds the scene that contains a given level and reads the scene list from JSON.
 */
#include "model/config/CD_LevelDataList.hpp"

#include <algorithm>

#include "model/config/ConfigJson.hpp"

namespace quarry {

std::shared_ptr<LevelSceneVO> CD_LevelDataList::GetLevelSceneVO(std::int32_t levelId) const {
    // Matches on the level field, not on position: with scenes holding levels {1, 2} and {3, 4},
    // asking for 3 returns the second scene.
    const auto holdsLevel = [levelId](const std::shared_ptr<LevelSceneVO>& scene) {
        return std::any_of(scene->levelList.begin(), scene->levelList.end(),
                           [levelId](const std::shared_ptr<LevelVO>& level) { return level->level == levelId; });
    };
    const auto found = std::find_if(list.begin(), list.end(), holdsLevel);
    return found == list.end() ? nullptr : *found;
}

void from_json(const nlohmann::json& json, CD_LevelDataList& asset) {
    from_json(json, static_cast<SafeSerializedScriptableObject&>(asset));
    ConfigJson::Read(json, "list", asset.list);
}

}  // namespace quarry
