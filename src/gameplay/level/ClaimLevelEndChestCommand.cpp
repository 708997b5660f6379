/*
 * Closes out a level through its chest: one function run fixes the gold, two level signals go out,
 * and a player signal carries the credit.
 */
#include "gameplay/level/ClaimLevelEndChestCommand.hpp"

#include "framework/function/IMVCFunctionBinder.hpp"
#include "gameplay/earning/GetEarningPerSecondFunction.hpp"
#include "model/config/LevelCompleteIncomeReward.hpp"
#include "model/config/MiningCompleteChestReward.hpp"
#include "model/enums/CurrencyChangeOperation.hpp"
#include "model/signals/LevelSignals.hpp"
#include "model/signals/PlayerSignals.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void ClaimLevelEndChestCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_functionBinder);
    injector.Get(_levelSignals);
    injector.Get(_playerSignals);
}

void ClaimLevelEndChestCommand::Execute(std::shared_ptr<MiningCompleteChestReward> reward) {
    // A null reward, or one without an income part, counts as 0 seconds; the level signals below
    // still go out, so a chest of nothing ends the level too.
    const double incomeSeconds = reward && reward->incomeReward ? reward->incomeReward->incomeSeconds : 0.0;
    const double gold = _functionBinder->Run<double, GetEarningPerSecondFunction>(incomeSeconds);
    if (reward) {
        reward->claimedGold = gold;
    }
    _levelSignals->Stop.Dispatch();
    _levelSignals->Completed.Dispatch();
    // A zero or negative amount sends no currency signal, though a non-null reward already holds
    // it.
    if (gold > 0.0) {
        _playerSignals->AddSoftCurrency.Dispatch(gold, CurrencyChangeOperation::ChestOpening,
                                                 std::make_shared<engine::Object>());
    }
}

}  // namespace quarry
