/*
 * Overrides just the chest step of the shared completion and passes the reward on to the pop-up it
 * opens.
 */
#include "gameplay/mining/GateMiningCompletedCommand.hpp"

namespace quarry {

void GateMiningCompletedCommand::OpenChest(const std::shared_ptr<MiningCompleteChestReward>& reward) {
    _screenModel->OpenScreen<NextMinePopUpScreensView>(kChestLayer, false, reward);
}

}  // namespace quarry
