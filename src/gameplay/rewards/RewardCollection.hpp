#pragma once

#include "model/enums/CurrencyType.hpp"

namespace quarry {

class ICurrencyRewardView;
class IGridModel;
class IMiningRewardsModel;
class PlayerSignals;
class ResourceSignals;

/// Collecting a gold or elixir pickup, whether the player taps it or drops an agent on it: the amount is paid as
/// ResourceMined, the reward and its pickup go, the label over the node goes and the currency flies from where
/// the pickup lay.
class RewardCollection {
public:
    RewardCollection() = delete;

    /// Warning: the pickup's ids, node and position are read first, since the pickup's return to its pool moves it.
    static void Collect(const ICurrencyRewardView& view, CurrencyType currency, IMiningRewardsModel& rewards,
                        const IGridModel& gridModel, PlayerSignals& playerSignals, ResourceSignals& resourceSignals);
};

}  // namespace quarry
