/*
 * Looks up the rock's node and, when it exists, makes the pickup and then stores the reward, so
 * that neither model changes when the lookup fails.
 */
#include "gameplay/rewards/ResourceRewardCommandBase.hpp"

#include <string>

#include "model/grid/IGridModel.hpp"
#include "model/grid/IGridView.hpp"
#include "model/lists/IMiningRewardsModel.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/utils/LogUtils.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void ResourceRewardCommandBase::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(gridModel);
    injector.Get(miningRewardsModel);
    injector.Get(playerModel);
}

void ResourceRewardCommandBase::LayReward(const ResourceRuntimeVO& resource, CurrencyType currency, double amount) {
    const Vector2Int nodeId = resource.NodeId();
    // A missing grid view and an id the grid does not know both end as a null node, so the one
    // check below covers both.
    const std::shared_ptr<Node> node = gridModel->View() ? gridModel->View()->GetNode(nodeId) : nullptr;
    if (!node) {
        LogUtils::LogError(*this, "the rock \"" + resource.RuntimeId() + "\" stands on no node of this grid at (" +
                                      std::to_string(nodeId.x) + ", " + std::to_string(nodeId.y) +
                                      "); its reward is lost");
        return;
    }
    miningRewardsModel->CreateReward(currency, amount, node);
    // The pickup is given the node itself, the stored reward only its id.
    playerModel->AddResourceReward(nodeId, currency, amount, nullptr);
}

}  // namespace quarry
