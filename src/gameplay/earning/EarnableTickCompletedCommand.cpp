/*
 * Turns one finished tick into a soft currency signal: GetEarnableEarningFunction supplies the
 * amount, and the kind of entity and its card supply the cause.
 */
#include "gameplay/earning/EarnableTickCompletedCommand.hpp"

#include "framework/function/IMVCFunctionBinder.hpp"
#include "gameplay/earning/GetEarnableEarningFunction.hpp"
#include "model/enums/CurrencyChangeOperation.hpp"
#include "model/runtime/StationRuntimeVO.hpp"
#include "model/signals/PlayerSignals.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void EarnableTickCompletedCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(earnable);
    injector.Get(functionBinder);
    injector.Get(playerSignals);
}

void EarnableTickCompletedCommand::Execute() {
    const double gold = functionBinder->Run<double, GetEarnableEarningFunction>(earnable);
    // Gives null for an entity that is not a station, so the test below settles on Idle without
    // reading a card id.
    const auto station = std::dynamic_pointer_cast<StationRuntimeVO>(earnable);
    // The whole && test selects the cause: a station with an empty card id gives StationIdle, one
    // with a card gives Idle.
    const CurrencyChangeOperation cause = station && station->CardConfigId().empty()
                                              ? CurrencyChangeOperation::StationIdle
                                              : CurrencyChangeOperation::Idle;
    playerSignals->AddSoftCurrency.Dispatch(gold, cause, earnable);
}

}  // namespace quarry
