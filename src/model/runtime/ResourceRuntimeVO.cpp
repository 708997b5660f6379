/*
 * Restores a mined resource by taking its type from the configuration and its rewards from the
 * saved record, then leaves health, view and level to the base.
 */
#include "model/runtime/ResourceRuntimeVO.hpp"

#include "model/config/ResourceConfigVO.hpp"
#include "model/records/PlayerResourceData.hpp"

namespace quarry {

void ResourceRuntimeVO::Initialize(std::int32_t entityLevel, const EntityConfigVO& config,
                                   std::shared_ptr<IEntityView> view, const PlayerEntityBaseData& record,
                                   std::int32_t gameLevelIndex) {
    // Both casts finish before the first member is written, so a wrong kind changes nothing.
    const auto& saved = dynamic_cast<const PlayerResourceData&>(record);
    resourceType = dynamic_cast<const ResourceConfigVO&>(config).ResourceType();
    elixirEarning = saved.elixirEarning;
    diamondEarning = saved.diamondEarning;
    chestReward = saved.chestReward;

    EntityAssigneeRuntimeVO::Initialize(entityLevel, config, std::move(view), record, gameLevelIndex);
}

}  // namespace quarry
