/*
 * Filters the chest rewards by completed level and reads them from JSON.
 */
#include "model/config/CD_MiningCompleteChestRewards.hpp"

#include <algorithm>
#include <iterator>

#include "model/config/ConfigJson.hpp"

namespace quarry {

std::vector<std::shared_ptr<MiningCompleteChestReward>> CD_MiningCompleteChestRewards::GetLevelRewards(
    std::int32_t levelId) const {
    std::vector<std::shared_ptr<MiningCompleteChestReward>> rewards;
    // Only the pointers are copied, so changing a returned reward changes the asset's own entry.
    // Without a match the result is an empty vector.
    std::copy_if(_list.begin(), _list.end(), std::back_inserter(rewards),
                 [levelId](const auto& reward) { return reward->completedLevel == levelId; });
    return rewards;
}

void from_json(const nlohmann::json& json, CD_MiningCompleteChestRewards& asset) {
    from_json(json, static_cast<SafeSerializedScriptableObject&>(asset));
    ConfigJson::Read(json, "_list", asset._list);
}

}  // namespace quarry
