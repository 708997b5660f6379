#pragma once

#include <memory>

#include "framework/function/MVCFunction.hpp"
#include "model/config/CD_MiningCompleteChestRewards.hpp"
#include "model/config/MiningCompleteChestReward.hpp"
#include "model/runtime/IEntityRuntimeVO.hpp"

namespace quarry {

class IPlayerModel;

/// The chest a mined entity gives at the current game level: the first row of the level for its kind that fits
/// it (a station by station and card type, a rock by resource type, the gate by its kind alone); nothing when no
/// row fits. The rows are read from the configuration on every call.
/// A gate without a row would leave its level without an end, so it gets a wooden chest of nothing instead, after
/// one error line.
class CheckMiningCompleteChestRewardFunction final
    : public MVCFunction<std::shared_ptr<MiningCompleteChestReward>, std::shared_ptr<IEntityRuntimeVO>> {
public:
    void Inject(toolkit::Injector& injector) override;
    std::shared_ptr<MiningCompleteChestReward> Execute(std::shared_ptr<IEntityRuntimeVO> runtimeVO) override;

private:
    [[nodiscard]] static bool Fits(const MiningCompleteChestReward& row, const IEntityRuntimeVO& runtimeVO,
                                   EntityType entityType);
    [[nodiscard]] std::shared_ptr<MiningCompleteChestReward> GateFallback(std::int32_t levelIndex) const;

    std::shared_ptr<CD_MiningCompleteChestRewards> miningCompleteChestRewards;
    std::shared_ptr<IPlayerModel> playerModel;
};

}  // namespace quarry
