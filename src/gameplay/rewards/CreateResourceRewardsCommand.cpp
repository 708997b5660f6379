/*
 * Puts stored mining rewards back on the grid from the player's saved list. An entry has to pass
 * two checks, its currency type and its node, before the rewards model creates it; one that fails
 * is skipped and the walk goes on. The stored list itself is not edited here.
 */
#include "gameplay/rewards/CreateResourceRewardsCommand.hpp"

#include <string>
#include <vector>

#include "model/grid/IGridModel.hpp"
#include "model/grid/IGridView.hpp"
#include "model/lists/IMiningRewardsModel.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/records/PlayerResourceRewardData.hpp"
#include "model/utils/LogUtils.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

namespace {

// Other types are passed over silently, without the error line that a missing node gets.
bool IsLaidAgain(CurrencyType rewardType) {
    return rewardType == CurrencyType::SoftCurrency || rewardType == CurrencyType::Elixir ||
           rewardType == CurrencyType::Diamond;
}

}  // namespace

void CreateResourceRewardsCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(gridModel);
    injector.Get(miningRewardsModel);
    injector.Get(playerModel);
}

void CreateResourceRewardsCommand::Execute() {
    // The player model hands out its live list; a reward laid here must not change the walk.
    const std::vector<std::shared_ptr<PlayerResourceRewardData>> stored = playerModel->GetResourceRewardsList();
    for (const std::shared_ptr<PlayerResourceRewardData>& reward : stored) {
        if (!IsLaidAgain(reward->rewardType)) {
            continue;
        }
        // A grid without a view counts as a missing node, so each entry of an accepted type would
        // then log an error and none would be laid.
        const std::shared_ptr<Node> node = gridModel->View() ? gridModel->View()->GetNode(reward->nodeId) : nullptr;
        if (!node) {
            LogUtils::LogError(*this, "the stored reward at (" + std::to_string(reward->nodeId.x) + ", " +
                                          std::to_string(reward->nodeId.y) +
                                          ") lies on no node of this grid; it stays stored but is not shown");
            continue;
        }
        // The amount is the stored one and is not calculated again, so a change in the level's
        // earning since then does not alter it.
        miningRewardsModel->CreateReward(reward->rewardType, reward->currencyReward, node);
    }
}

}  // namespace quarry
