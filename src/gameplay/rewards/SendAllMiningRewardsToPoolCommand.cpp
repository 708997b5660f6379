/*
 * Makes one model call between Retain and Release, so the level index is handed on only after the
 * call that sends the pickups back has returned.
 */
#include "gameplay/rewards/SendAllMiningRewardsToPoolCommand.hpp"

#include "model/lists/IMiningRewardsModel.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void SendAllMiningRewardsToPoolCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(miningRewardsModel);
}

void SendAllMiningRewardsToPoolCommand::Execute(std::int32_t completedLevelIndex) {
    Retain();
    miningRewardsModel->SendAllRewardsToPoolCommand();
    Release({toolkit::Value(completedLevelIndex)});
}

}  // namespace quarry
