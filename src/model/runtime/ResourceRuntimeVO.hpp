#pragma once

#include <cstdint>
#include <memory>

#include "model/enums/ResourceType.hpp"
#include "model/records/EntityTypeOf.hpp"
#include "model/runtime/EntityAssigneeRuntimeVO.hpp"
#include "model/views/IResourceView.hpp"

namespace quarry {

class MiningCompleteChestReward;

/// A rock: mined by agents, paying elixir, diamonds or a chest when mined out.
class ResourceRuntimeVO final : public EntityAssigneeRuntimeVO<IResourceView> {
public:
    [[nodiscard]] quarry::EntityType EntityType() const override { return EntityTypeOf<ResourceRuntimeVO>; }

    /// Order: the configured resource type, the record's rewards, then the mined entity's steps.
    /// Warning: takes a `ResourceConfigVO` and a `PlayerResourceData` (std::bad_cast otherwise).
    void Initialize(std::int32_t entityLevel, const EntityConfigVO& config, std::shared_ptr<IEntityView> view,
                    const PlayerEntityBaseData& record, std::int32_t gameLevelIndex) override;

    quarry::ResourceType resourceType = quarry::ResourceType::Normal;
    std::int32_t elixirEarning = 0;
    std::int32_t diamondEarning = 0;
    /// Nothing when the rock gives no chest.
    std::shared_ptr<MiningCompleteChestReward> chestReward;
};

}  // namespace quarry
