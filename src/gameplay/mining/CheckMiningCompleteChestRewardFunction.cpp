/*
 * Looks up the chest for a mined entity by walking the current level's reward rows in their
 * configured order. The entity's kind is worked out once and steers both the row test and the
 * fallback. EntityMiningCompletedBaseCommand calls this after releasing the agents and opens a
 * chest only for a non-null result.
 */
#include "gameplay/mining/CheckMiningCompleteChestRewardFunction.hpp"

#include <string>

#include "model/config/ConfigDataSet.hpp"
#include "model/config/LoadAsset.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/runtime/ResourceRuntimeVO.hpp"
#include "model/runtime/StationRuntimeVO.hpp"
#include "model/utils/EntityUtils.hpp"
#include "model/utils/LogUtils.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void CheckMiningCompleteChestRewardFunction::Inject(toolkit::Injector& injector) {
    MVCFunction::Inject(injector);
    injector.Get(playerModel);
}

std::shared_ptr<MiningCompleteChestReward> CheckMiningCompleteChestRewardFunction::Execute(
    std::shared_ptr<IEntityRuntimeVO> runtimeVO) {
    miningCompleteChestRewards = LoadAsset<CD_MiningCompleteChestRewards>(ConfigDataSet::kChestRewardsPath);
    const EntityType entityType = EntityUtils::GetEntityType(*runtimeVO);
    const std::int32_t levelIndex = playerModel->GetGameLevelIndex();
    // A reward asset that fails to load is treated like a level without rows: a gate gets the
    // fallback, other kinds get null.
    if (miningCompleteChestRewards) {
        for (const std::shared_ptr<MiningCompleteChestReward>& row :
             miningCompleteChestRewards->GetLevelRewards(levelIndex)) {
            // The first match wins, so row order matters: if rows 2 and 4 both fit a station, row
            // 2 is returned and row 4 is not reached.
            if (row->chestSource == entityType && Fits(*row, *runtimeVO, entityType)) {
                return row;
            }
        }
    }
    return entityType == EntityType::Gate ? GateFallback(levelIndex) : nullptr;
}

// Expects the row's source to match the entity's kind already, as Execute tests that first; the
// gate case relies on it and accepts without looking further.
bool CheckMiningCompleteChestRewardFunction::Fits(const MiningCompleteChestReward& row,
                                                  const IEntityRuntimeVO& runtimeVO, EntityType entityType) {
    switch (entityType) {
        case EntityType::Station: {
            // The kind must agree with the object's real class, because a cast to a reference
            // throws std::bad_cast on a mismatch instead of giving null.
            const auto& station = dynamic_cast<const StationRuntimeVO&>(runtimeVO);
            return row.stationType == station.StationType() && row.stationCardType == station.CardType();
        }
        case EntityType::Resource:
            return row.resourceType == dynamic_cast<const ResourceRuntimeVO&>(runtimeVO).resourceType;
        case EntityType::Gate:
            return true;
        // A kind without a case here never fits a row, so it gets no chest until one is added.
        default:
            return false;
    }
}

std::shared_ptr<MiningCompleteChestReward> CheckMiningCompleteChestRewardFunction::GateFallback(
    std::int32_t levelIndex) const {
    LogUtils::LogError(*this, "no gate chest for level " + std::to_string(levelIndex) +
                                  "; the gate opens a wooden chest of nothing so that the level can end");
    // A new object is built on each call, so gold later written to it by the claim does not touch
    // the configured rows.
    auto fallback = std::make_shared<MiningCompleteChestReward>();
    fallback->completedLevel = levelIndex;
    fallback->chestSource = EntityType::Gate;
    fallback->chestType = ChestType::wooden;
    return fallback;
}

}  // namespace quarry
