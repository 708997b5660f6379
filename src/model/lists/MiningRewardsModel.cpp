/*
 * Turns a mining reward into a pooled pickup on a node and takes it away again. A created reward
 * pairs a value object, which holds the amount, with a view from the pool; both carry the same new
 * runtime id, and the value object is entered in the grid and in the list. GetReward and
 * DisableReward find it by that id. DisableReward clears one reward from the grid, the pool, the
 * player model and the list, while SendAllRewardsToPoolCommand empties the list and only hands the
 * views back.
 */
#include "model/lists/MiningRewardsModel.hpp"

#include <algorithm>
#include <utility>

#include "engine/platform/GuidSource.hpp"
#include "model/grid/IGridModel.hpp"
#include "model/grid/IGridView.hpp"
#include "model/grid/Node.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/pool/IPoolListModel.hpp"
#include "model/runtime/ElixirRewardRuntimeVO.hpp"
#include "model/runtime/SoftCurrencyRewardRuntimeVO.hpp"
#include "model/signals/ResourceSignals.hpp"
#include "model/views/ICurrencyRewardView.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

namespace {

constexpr std::string_view kCoinItemKey = "CoinItem";
constexpr std::string_view kElixirItemKey = "ElixirItem";
constexpr std::string_view kCoinCollectKey = "coin_collect";

}  // namespace

void MiningRewardsModel::Inject(toolkit::Injector& injector) {
    injector.Get(_poolListModel);
    injector.Get(_gridModel);
    injector.Get(_resourceSignals);
    injector.Get(_playerModel);
    injector.Get(_guidSource);
}

void MiningRewardsModel::CreateReward(CurrencyType currency, double amount, const std::shared_ptr<Node>& node) {
    // Only the currencies with a pickup announce their amount: the pickup's collection is what takes the label
    // away again, and a label nothing removes would stay on the node for the rest of the level.
    std::shared_ptr<CurrencyRewardRuntimeVOBase> reward = MakeRewardOf(currency);
    // Tested before anything is announced or entered, so a currency without a pickup leaves no
    // trace.
    if (!reward) {
        return;
    }
    _resourceSignals->DisplayCurrencyRewardUI.Dispatch(node, amount);
    // One id goes to both halves, so that an id taken from the view leads Find to the value
    // object. The view gets the string last because the move gives it up.
    std::string runtimeId = _guidSource->NewGuid();
    const std::shared_ptr<ICurrencyRewardView>& view = reward->View();
    reward->SetReward(amount);
    reward->SetRuntimeId(runtimeId);
    view->SetRuntimeId(std::move(runtimeId));
    view->SetNodeInstant(node);
    view->Initialize();
    _gridModel->AddNodeEntityData({node}, reward);
    // The move empties `reward`, so this has to stay its last use.
    _list.push_back(std::move(reward));
}

void MiningRewardsModel::CreateReward(const std::shared_ptr<MiningCompleteChestReward>& /*chestReward*/,
                                      const std::shared_ptr<Node>& /*node*/) {}

// The currency only decides whether to search at all; the id alone selects the reward. An unknown
// id, or one already disabled, gives 0.
double MiningRewardsModel::GetReward(std::string_view runtimeId, CurrencyType currency) const {
    if (currency != CurrencyType::SoftCurrency && currency != CurrencyType::Elixir) {
        return 0.0;
    }
    const std::shared_ptr<CurrencyRewardRuntimeVOBase> reward = Find(runtimeId);
    return reward ? reward->Reward() : 0.0;
}

void MiningRewardsModel::SendAllRewardsToPoolCommand() {
    // A pool that hands the view on at once would change the list under a walk over it.
    const std::vector<std::shared_ptr<IMiningRewardRuntimeVO>> rewards = std::exchange(_list, {});
    for (const std::shared_ptr<IMiningRewardRuntimeVO>& reward : rewards) {
        _poolListModel->ReleasePoolItem(reward->BaseView());
    }
}

// A second call with the same id finds nothing and returns, so the effect and the removals happen
// once per reward.
void MiningRewardsModel::DisableReward(std::string_view runtimeId, CurrencyType currency) {
    const std::shared_ptr<CurrencyRewardRuntimeVOBase> reward = Find(runtimeId);
    if (!reward) {
        return;
    }
    // Read before the view goes back to the pool, since the grid and the player model are both
    // cleared by this id.
    const Vector2Int nodeId = reward->View()->GetNodeId();
    // Without a grid view or a node only the effect is skipped; the removals below still run.
    const std::shared_ptr<Node> node = _gridModel->View() ? _gridModel->View()->GetNode(nodeId) : nullptr;
    if (currency == CurrencyType::SoftCurrency && node) {
        PlayCollectEffect(node);
    }
    _gridModel->RemoveEntityNodeData(nodeId);
    _poolListModel->ReleasePoolItem(reward->View());
    _playerModel->RemoveResourceReward(nodeId);
    // The list holds base pointers, hence the cast. `reward` keeps the value object alive until
    // the method ends.
    std::erase(_list, std::static_pointer_cast<IMiningRewardRuntimeVO>(reward));
}

const std::vector<std::shared_ptr<IMiningRewardRuntimeVO>>& MiningRewardsModel::GetRewardList() const {
    return _list;
}

std::shared_ptr<CurrencyRewardRuntimeVOBase> MiningRewardsModel::MakeRewardOf(CurrencyType currency) {
    std::shared_ptr<CurrencyRewardRuntimeVOBase> reward;
    std::string_view key;
    if (currency == CurrencyType::SoftCurrency) {
        reward = std::make_shared<SoftCurrencyRewardRuntimeVO>();
        key = kCoinItemKey;
    } else if (currency == CurrencyType::Elixir) {
        reward = std::make_shared<ElixirRewardRuntimeVO>();
        key = kElixirItemKey;
    } else {
        return nullptr;
    }
    // The pool has logged the key it could not give.
    std::shared_ptr<ICurrencyRewardView> view =
        _poolListModel->GetPoolItem<ICurrencyRewardView>(key, AssetBundleType::Shared);
    // The value object made above is dropped here, so a reward that leaves this method has a view;
    // CreateReward relies on that.
    if (!view) {
        return nullptr;
    }
    reward->SetView(std::move(view));
    return reward;
}

std::shared_ptr<CurrencyRewardRuntimeVOBase> MiningRewardsModel::Find(std::string_view runtimeId) const {
    const auto found = std::find_if(_list.begin(), _list.end(),
                                    [runtimeId](const auto& reward) { return reward->RuntimeId() == runtimeId; });
    // A listed reward that is not a currency reward counts as not found.
    return found != _list.end() ? std::dynamic_pointer_cast<CurrencyRewardRuntimeVOBase>(*found) : nullptr;
}

// The effect is not listed as a reward, and a pool that gives none does not stop the removal in
// DisableReward.
void MiningRewardsModel::PlayCollectEffect(const std::shared_ptr<Node>& node) {
    const std::shared_ptr<IEntityView> effect =
        _poolListModel->GetPoolItem<IEntityView>(kCoinCollectKey, AssetBundleType::Shared);
    if (!effect) {
        return;
    }
    effect->SetNodeInstant(node);
    effect->Initialize();
}

}  // namespace quarry
