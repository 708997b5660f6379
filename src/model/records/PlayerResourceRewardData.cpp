/*
 * Converts an uncollected reward to and from JSON, leaving the chest part to SavedChestReward.
 */
#include "model/records/PlayerResourceRewardData.hpp"

#include <nlohmann/json.hpp>

#include "model/config/ConfigJson.hpp"
#include "model/records/SavedChestReward.hpp"

namespace quarry {

void to_json(nlohmann::json& json, const PlayerResourceRewardData& data) {
    json = nlohmann::json{{"node_id", data.nodeId},
                          {"reward_type", static_cast<std::int32_t>(data.rewardType)},
                          {"currency_reward", data.currencyReward},
                          {"chest_reward", SavedChestReward::Write(data.chestReward)}};
}

void from_json(const nlohmann::json& json, PlayerResourceRewardData& data) {
    ConfigJson::ReadOptional(json, "node_id", data.nodeId);
    ConfigJson::ReadOptional(json, "reward_type", data.rewardType);
    ConfigJson::ReadOptional(json, "currency_reward", data.currencyReward);
    // Resets the chest even when the key is missing, while the members above keep their earlier
    // values.
    SavedChestReward::Read(json, "chest_reward", data.chestReward);
}

}  // namespace quarry
