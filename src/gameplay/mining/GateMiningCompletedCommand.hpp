#pragma once

#include <memory>

#include "gameplay/mining/EntityMiningCompletedBaseCommand.hpp"
#include "model/lists/IGateListModel.hpp"

namespace quarry {

/// A mined-out gate ends the mine: its chest opens the next-mine pop-up instead of the chest screen. The gate
/// stays on the grid.
class GateMiningCompletedCommand final : public EntityMiningCompletedBaseCommand<IGateListModel> {
private:
    void OpenChest(const std::shared_ptr<MiningCompleteChestReward>& reward) override;
    void CompleteKind() override {}
};

}  // namespace quarry
