#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Object.hpp"
#include "model/ModelFwd.hpp"
#include "model/enums/CurrencyType.hpp"
#include "model/runtime/IMiningRewardRuntimeVO.hpp"

namespace quarry {

class MiningCompleteChestReward;

/// The gold and elixir that mined rocks left lying on nodes, with their pickups, until collected or the level ends.
class IMiningRewardsModel : public virtual engine::Object {
public:
    /// Announces the amount on the node; gold and elixir also get a pickup there, an occupancy record and a place
    /// in the list. Other currencies get nothing more.
    virtual void CreateReward(CurrencyType currency, double amount, const std::shared_ptr<Node>& node) = 0;
    /// A chest lying on a node: nothing.
    virtual void CreateReward(const std::shared_ptr<MiningCompleteChestReward>& chestReward,
                              const std::shared_ptr<Node>& node) = 0;
    /// The listed reward's amount for gold and elixir; 0 for other currencies and for an unlisted id.
    [[nodiscard]] virtual double GetReward(std::string_view runtimeId, CurrencyType currency) const = 0;
    /// Every pickup back to its pool, in list order; the list is empty after.
    virtual void SendAllRewardsToPoolCommand() = 0;
    /// The reward was collected: gold plays its collect effect on the node; the node's record, the pickup and the
    /// saved reward go. Nothing for an unlisted id.
    virtual void DisableReward(std::string_view runtimeId, CurrencyType currency) = 0;
    /// The live list.
    [[nodiscard]] virtual const std::vector<std::shared_ptr<IMiningRewardRuntimeVO>>& GetRewardList() const = 0;
};

}  // namespace quarry
