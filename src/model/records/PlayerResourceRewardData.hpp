#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Object.hpp"
#include "model/Vector2Int.hpp"
#include "model/enums/CurrencyType.hpp"

namespace quarry {

class MiningCompleteChestReward;

/// A reward lying uncollected on a node.
class PlayerResourceRewardData : public engine::Object {
public:
    Vector2Int nodeId;
    CurrencyType rewardType = CurrencyType::SoftCurrency;
    double currencyReward = 0.0;
    /// Nothing unless the reward is a chest.
    std::shared_ptr<MiningCompleteChestReward> chestReward;
};

void to_json(nlohmann::json& json, const PlayerResourceRewardData& data);
void from_json(const nlohmann::json& json, PlayerResourceRewardData& data);

}  // namespace quarry
