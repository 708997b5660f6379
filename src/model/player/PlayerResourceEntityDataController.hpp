#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "model/enums/CurrencyType.hpp"
#include "model/player/PlayerAssigneeEntityDataController.hpp"
#include "model/records/PlayerResourceData.hpp"
#include "model/records/PlayerResourceRewardData.hpp"

namespace quarry {

/// Saved under "RESOURCES_DATA": the rocks and the rewards lying uncollected on nodes.
class PlayerResourceEntityDataController : public PlayerAssigneeEntityDataController<PlayerResourceData> {
public:
    [[nodiscard]] quarry::EntityType EntityType() const override { return quarry::EntityType::Resource; }
    /// 10 x 3.5^(level - 1).
    [[nodiscard]] double CalculateMaxHealth(std::int32_t level) const override;
    /// Wants a rock's configuration (ResourceConfigVO) and placement (LevelResourceEntityData); any other pair
    /// adds nothing.
    std::shared_ptr<PlayerResourceData> AddData(const EntityConfigVO& configVO, const LevelNodeEntityData& entityData,
                                                engine::GuidSource& guids) override;
    /// Also drops every uncollected reward.
    void ResetData() override;

    /// Nothing changes when a reward already lies on the node.
    void AddReward(Vector2Int nodeId, CurrencyType rewardType, double currencyReward,
                   std::shared_ptr<MiningCompleteChestReward> chestReward);
    /// Removes the first reward on the node.
    void RemoveReward(Vector2Int nodeId);
    [[nodiscard]] const std::vector<std::shared_ptr<PlayerResourceRewardData>>& GetRewardsList() const {
        return _rewardDataList;
    }

private:
    friend void to_json(nlohmann::json& json, const PlayerResourceEntityDataController& controller);
    friend void ReadSaved(const nlohmann::json& json, PlayerResourceEntityDataController& controller,
                          SavedListReader& lists);

    std::vector<std::shared_ptr<PlayerResourceRewardData>> _rewardDataList;
};

void to_json(nlohmann::json& json, const PlayerResourceEntityDataController& controller);
void ReadSaved(const nlohmann::json& json, PlayerResourceEntityDataController& controller, SavedListReader& lists);

}  // namespace quarry
