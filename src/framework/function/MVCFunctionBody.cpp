/*
 * Gives a function the steering operations of a command body with nothing to steer: both jumps
 * drop their target and go through Release, which drops the values and clears the retained flag.
 */
#include "framework/function/MVCFunctionBody.hpp"

#include "framework/command/IMVCCommandBinder.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void MVCFunctionBody::Inject(toolkit::Injector& injector) {
    injector.Get(commandBinder);
    injector.Get(injectionBinder);
}

void MVCFunctionBody::Release(std::vector<toolkit::Value> sequenceData) {
    static_cast<void>(sequenceData);
    SetRetained(false);
}

void MVCFunctionBody::Restore() {
    // The binders fetched by Inject go away here, so a restored function needs another Inject
    // before it uses them.
    toolkit::InjectionBinder::Uninject(*this);
    SetIsClean(true);
}

void MVCFunctionBody::JumpTo(const MVCCommandType& target, std::vector<toolkit::Value> sequenceData) {
    static_cast<void>(target);
    Release(std::move(sequenceData));
}

void MVCFunctionBody::JumpBackTo(const MVCCommandType& target, std::vector<toolkit::Value> sequenceData) {
    static_cast<void>(target);
    Release(std::move(sequenceData));
}

}  // namespace quarry
