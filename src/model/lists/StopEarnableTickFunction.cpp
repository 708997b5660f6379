/*
 * Removes the given action from the update provider, which Inject must have supplied before
 * Execute runs.
 */
#include "model/lists/StopEarnableTickFunction.hpp"

#include "framework/update/IUpdateProvider.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void StopEarnableTickFunction::Inject(toolkit::Injector& injector) {
    // This override replaces the base's injection, so it is called explicitly.
    MVCVoidFunction::Inject(injector);
    injector.Get(updateProvider);
}

void StopEarnableTickFunction::Execute(std::shared_ptr<IScheduledUpdateAction> action) {
    updateProvider->RemoveUpdateScheduledAction(action);
}

}  // namespace quarry
