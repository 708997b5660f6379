#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "model/config/MiningCompleteChestReward.hpp"
#include "model/config/SafeSerializedScriptableObject.hpp"

namespace quarry {

/// The chests for mining stations, rocks and gates, by game level index.
class CD_MiningCompleteChestRewards : public SafeSerializedScriptableObject {
public:
    std::vector<std::shared_ptr<MiningCompleteChestReward>> _list;

    /// A new list of every reward whose `completedLevel` is the index, in asset order.
    [[nodiscard]] std::vector<std::shared_ptr<MiningCompleteChestReward>> GetLevelRewards(std::int32_t levelId) const;
};

void from_json(const nlohmann::json& json, CD_MiningCompleteChestRewards& asset);

}  // namespace quarry
