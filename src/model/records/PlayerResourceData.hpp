#pragma once

#include <cstdint>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "model/enums/ResourceType.hpp"
#include "model/records/PlayerAssigneeEntityData.hpp"

namespace quarry {

class MiningCompleteChestReward;

/// A rock's record, with what mining it pays.
class PlayerResourceData : public PlayerAssigneeEntityData {
public:
    /// A mined-out rock is not placed again when its level is reloaded.
    [[nodiscard]] bool ShouldCreateEntity() const override { return !HasMiningCompleted(); }

    [[nodiscard]] quarry::ResourceType ResourceType() const { return resourceType; }
    void SetResourceType(quarry::ResourceType value) { resourceType = value; }

    std::int32_t elixirEarning = 0;
    std::int32_t diamondEarning = 0;
    /// Nothing when the rock gives no chest.
    std::shared_ptr<MiningCompleteChestReward> chestReward;

private:
    quarry::ResourceType resourceType = quarry::ResourceType::Normal;
};

void to_json(nlohmann::json& json, const PlayerResourceData& data);
void from_json(const nlohmann::json& json, PlayerResourceData& data);

}  // namespace quarry
