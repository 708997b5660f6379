/*
 * Prepares a tick by finding the entity's container, writing the tick length into it and passing
 * it on to the next step.
 */
#include "gameplay/earning/StartEarnableTickCommand.hpp"

#include "framework/function/IMVCFunctionBinder.hpp"
#include "gameplay/earning/GetEarnableTickProgressFunction.hpp"
#include "gameplay/earning/GetEarnableTickRemainingTimeFunction.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void StartEarnableTickCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(earnable);
    injector.Get(functionBinder);
}

void StartEarnableTickCommand::Execute() {
    // Retained before the lookup, so the step ends explicitly on both paths, through Fail or
    // through Release.
    Retain();
    const auto container =
        functionBinder->Run<std::shared_ptr<EarnableTickProgressContainer>, GetEarnableTickProgressFunction>(earnable);
    if (!container) {
        Fail();
        return;
    }
    // Read again at each start, so a changed duration property takes effect with the next tick.
    container->duration = functionBinder->Run<float, GetEarnableTickRemainingTimeFunction>(earnable);
    Release({toolkit::Value(container)});
}

}  // namespace quarry
