#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/enums/CurrencyType.hpp"
#include "model/runtime/ResourceRuntimeVO.hpp"

namespace quarry {

class IGridModel;
class IMiningRewardsModel;
class IPlayerModel;

/// What the gold and elixir of a mined rock share: the reward is laid on the rock's node and stored at once.
class ResourceRewardCommandBase : public MVCCommand<std::shared_ptr<ResourceRuntimeVO>> {
public:
    void Inject(toolkit::Injector& injector) override;

protected:
    /// A rock whose node is not on the grid leaves nothing, after one error line.
    void LayReward(const ResourceRuntimeVO& resource, CurrencyType currency, double amount);

private:
    std::shared_ptr<IGridModel> gridModel;
    std::shared_ptr<IMiningRewardsModel> miningRewardsModel;
    std::shared_ptr<IPlayerModel> playerModel;
};

}  // namespace quarry
