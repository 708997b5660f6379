/*
 * Adds to the shared assignee handling what is special to rocks: their health curve, the earnings
 * copied from their placement, and a list of rewards waiting on nodes. The rewards are kept beside
 * the rock records and keyed by node, so a reward does not need its rock to exist. Reset, writing
 * and reading run the base class's part first and then deal with the reward list.
 */
#include "model/player/PlayerResourceEntityDataController.hpp"

#include <algorithm>
#include <cmath>

#include "model/config/LevelResourceEntityData.hpp"
#include "model/config/ResourceConfigVO.hpp"

namespace quarry {

namespace {

// Matches by node id alone. It dereferences each entry, so the list must not hold null pointers.
auto OnNode(Vector2Int nodeId) {
    return [nodeId](const std::shared_ptr<PlayerResourceRewardData>& reward) { return reward->nodeId == nodeId; };
}

}  // namespace

double PlayerResourceEntityDataController::CalculateMaxHealth(std::int32_t level) const {
    // Level 1 gives 10, level 2 gives 35 and level 3 gives 122.5. The formula has no lower bound:
    // level 0 would give about 2.86.
    return 10.0 * std::pow(3.5, level - 1);
}

std::shared_ptr<PlayerResourceData> PlayerResourceEntityDataController::AddData(const EntityConfigVO& configVO,
                                                                                const LevelNodeEntityData& entityData,
                                                                                engine::GuidSource& guids) {
    const auto* resourceConfig = dynamic_cast<const ResourceConfigVO*>(&configVO);
    const auto* placement = dynamic_cast<const LevelResourceEntityData*>(&entityData);
    // Checked before the base class is called, so that a wrong pair leaves no half-filled record
    // behind. The casts yield null on a mismatch and do not throw.
    if (resourceConfig == nullptr || placement == nullptr) {
        return nullptr;
    }
    std::shared_ptr<PlayerResourceData> record =
        PlayerAssigneeEntityDataController<PlayerResourceData>::AddData(configVO, entityData, guids);
    // The base class knows nothing of these members. The type comes from the configuration, while
    // the earnings and the chest come from the placement, so two rocks of one type can pay
    // differently.
    record->SetResourceType(resourceConfig->ResourceType());
    record->elixirEarning = placement->elixirEarning;
    record->diamondEarning = placement->diamondEarning;
    record->chestReward = placement->chestReward;
    return record;
}

void PlayerResourceEntityDataController::ResetData() {
    PlayerAssigneeEntityDataController<PlayerResourceData>::ResetData();
    _rewardDataList.clear();
}

void PlayerResourceEntityDataController::AddReward(Vector2Int nodeId, CurrencyType rewardType, double currencyReward,
                                                   std::shared_ptr<MiningCompleteChestReward> chestReward) {
    // Keeps the first reward: if a node holds 50 and 80 is added, it still holds 50.
    if (std::any_of(_rewardDataList.begin(), _rewardDataList.end(), OnNode(nodeId))) {
        return;
    }
    auto reward = std::make_shared<PlayerResourceRewardData>();
    reward->nodeId = nodeId;
    reward->rewardType = rewardType;
    reward->currencyReward = currencyReward;
    reward->chestReward = std::move(chestReward);
    _rewardDataList.push_back(std::move(reward));
}

void PlayerResourceEntityDataController::RemoveReward(Vector2Int nodeId) {
    const auto found = std::find_if(_rewardDataList.begin(), _rewardDataList.end(), OnNode(nodeId));
    // An absent reward is no error. The test is needed because erasing the end iterator is
    // undefined.
    if (found != _rewardDataList.end()) {
        _rewardDataList.erase(found);
    }
}

void to_json(nlohmann::json& json, const PlayerResourceEntityDataController& controller) {
    controller.WriteSavedMembers(json);
    // ReadSaved looks for this same key; renaming it in one place would lose the rewards in
    // existing saves.
    json["reward_data_list"] = ToJsonList(controller._rewardDataList);
}

void ReadSaved(const nlohmann::json& json, PlayerResourceEntityDataController& controller, SavedListReader& lists) {
    controller.ReadSavedMembers(json, lists);
    lists.Read(json, "reward_data_list", controller._rewardDataList);
}

}  // namespace quarry
