/*
 * Spends the player's free spin on a drawn gift. The gift is settled before the wheel moves: its
 * id goes out with the spin signal, so the wheel only has to show a result already chosen.
 */
#include "screens/spin/SpinWheelFreeSpinClickedCommand.hpp"

#include "engine/log/Log.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/signals/AnalyticsSignals.hpp"
#include "model/signals/UISignals.hpp"
#include "screens/spin/GetRandomGiftConfigIdFunction.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void SpinWheelFreeSpinClickedCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_playerModel);
    injector.Get(_functionBinder);
    injector.Get(_uiSignals);
    injector.Get(_analyticsSignals);
}

void SpinWheelFreeSpinClickedCommand::Execute() {
    if (!_playerModel->HasFreeSpin()) {
        return;
    }
    // The draw comes before the save, so that a wheel without a gift to give keeps the player's free spin.
    const std::string giftId = _functionBinder->Run<std::string, GetRandomGiftConfigIdFunction>();
    // The draw returns an empty id when no slot has a positive weight, for example when only Agent
    // gifts have weight and no agent slot is free.
    if (giftId.empty()) {
        engine::Log::Warning("SpinWheelFreeSpinClickedCommand", "no gift of the wheel can be drawn; the spin is kept");
        return;
    }
    // Recorded before the signal, so its listeners already find the spin used.
    _playerModel->SetLastSpinDateTime();
    _uiSignals->StartWheelSpinning.Dispatch(giftId);
    _analyticsSignals->BoosterClicked.Dispatch("spin", true);
}

}  // namespace quarry
