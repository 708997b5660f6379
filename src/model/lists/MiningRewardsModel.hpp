/*
 * Declares the model that keeps the pickups lying on nodes, from their creation out of the pool
 * until they are disabled one by one or sent back together. The list is its own state; the other
 * members are collaborators that Inject has to fill before rewards can be created or removed.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "model/lists/IMiningRewardsModel.hpp"
#include "toolkit/IInjectable.hpp"

namespace engine {
class GuidSource;
}  // namespace engine

namespace quarry {

class CurrencyRewardRuntimeVOBase;
class ICurrencyRewardView;
class IGridModel;
class IPlayerModel;
class IPoolListModel;
class ResourceSignals;

class MiningRewardsModel final : public IMiningRewardsModel, public virtual toolkit::IInjectable {
public:
    void Inject(toolkit::Injector& injector) override;

    void CreateReward(CurrencyType currency, double amount, const std::shared_ptr<Node>& node) override;
    void CreateReward(const std::shared_ptr<MiningCompleteChestReward>& chestReward,
                      const std::shared_ptr<Node>& node) override;
    // 0 for an unknown id and for currencies other than soft currency and elixir.
    [[nodiscard]] double GetReward(std::string_view runtimeId, CurrencyType currency) const override;
    void SendAllRewardsToPoolCommand() override;
    void DisableReward(std::string_view runtimeId, CurrencyType currency) override;
    // The live list, not a copy: creating, disabling or sending back rewards changes it under a
    // caller's walk.
    [[nodiscard]] const std::vector<std::shared_ptr<IMiningRewardRuntimeVO>>& GetRewardList() const override;

private:
    /// The pickup of the currency from the pool, with its value object; nothing for a currency without a pickup
    /// or when the pool cannot give one.
    [[nodiscard]] std::shared_ptr<CurrencyRewardRuntimeVOBase> MakeRewardOf(CurrencyType currency);
    // Nothing for an unknown id.
    [[nodiscard]] std::shared_ptr<CurrencyRewardRuntimeVOBase> Find(std::string_view runtimeId) const;
    void PlayCollectEffect(const std::shared_ptr<Node>& node);

    // In order of creation.
    std::vector<std::shared_ptr<IMiningRewardRuntimeVO>> _list;
    std::shared_ptr<IPoolListModel> _poolListModel;
    std::shared_ptr<IGridModel> _gridModel;
    std::shared_ptr<ResourceSignals> _resourceSignals;
    std::shared_ptr<IPlayerModel> _playerModel;
    std::shared_ptr<engine::GuidSource> _guidSource;
};

}  // namespace quarry
