#pragma once

#include <cstdint>
#include <memory>

#include "model/config/LevelNodeEntityData.hpp"
#include "model/config/MiningCompleteChestReward.hpp"

namespace quarry {

/// A rock placed in a level's layout, with what mining it pays besides its kind's reward.
class LevelResourceEntityData : public LevelNodeEntityData {
public:
    std::int32_t elixirEarning = 0;
    std::int32_t diamondEarning = 0;
    /// Absent or null in the asset when the rock gives no chest.
    std::shared_ptr<MiningCompleteChestReward> chestReward;
};

void from_json(const nlohmann::json& json, LevelResourceEntityData& data);

}  // namespace quarry
