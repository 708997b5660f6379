/*
 * Pays out one pickup: it copies what it needs from the view, takes the reward out of the rewards
 * model, then tells the rest of the game through signals.
 */
#include "gameplay/rewards/RewardCollection.hpp"

#include <memory>
#include <string>

#include "engine/scene/Transform.hpp"
#include "model/enums/CurrencyChangeOperation.hpp"
#include "model/grid/IGridModel.hpp"
#include "model/grid/IGridView.hpp"
#include "model/grid/Node.hpp"
#include "model/lists/IMiningRewardsModel.hpp"
#include "model/signals/PlayerSignals.hpp"
#include "model/signals/ResourceSignals.hpp"
#include "model/views/ICurrencyRewardView.hpp"

namespace quarry {

void RewardCollection::Collect(const ICurrencyRewardView& view, CurrencyType currency, IMiningRewardsModel& rewards,
                               const IGridModel& gridModel, PlayerSignals& playerSignals,
                               ResourceSignals& resourceSignals) {
    const std::string runtimeId = view.GetRuntimeId();
    const Vector2Int startNodeId = view.GetNodeId();
    const engine::Vector3 position = view.transform().Position();
    // Every currency other than SoftCurrency takes the elixir signals below, so callers must pass
    // only those two.
    const bool isGold = currency == CurrencyType::SoftCurrency;

    // The amount is read while the reward is still enabled; disabling comes next, before any
    // listener hears of the payment.
    const double amount = rewards.GetReward(runtimeId, currency);
    rewards.DisableReward(runtimeId, currency);
    auto& addCurrency = isGold ? playerSignals.AddSoftCurrency : playerSignals.AddElixirCurrency;
    addCurrency.Dispatch(amount, CurrencyChangeOperation::ResourceMined, std::make_shared<engine::Object>());
    // Without a grid view the signal still goes out, carrying a null node.
    resourceSignals.DisableCurrencyRewardUI.Dispatch(gridModel.View() ? gridModel.View()->GetNode(startNodeId)
                                                                      : nullptr);
    auto& collected = isGold ? resourceSignals.CollectSoftCurrencyReward : resourceSignals.CollectElixirCurrencyReward;
    collected.Dispatch(position);
}

}  // namespace quarry
