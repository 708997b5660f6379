/*
 * Drives the level signals from debug entries, so that a test action takes the same signal path as
 * any other dispatch.
 */
#include "startup/debug/DebugOptionsModel.hpp"

#include "model/signals/LevelSignals.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void DebugOptionsModel::Inject(toolkit::Injector& injector) {
    injector.Get(_levelSignals);
}

void DebugOptionsModel::StopLevel() {
    _levelSignals->Stop.Dispatch();
}

void DebugOptionsModel::CompleteLevel() {
    _levelSignals->Stop.Dispatch();
    _levelSignals->Completed.Dispatch();
    _levelSignals->LevelCompleteClaimButtonClicked.Dispatch();
}

std::vector<engine::DebugOption> DebugOptionsModel::DebugOptions() {
    // Each callback shares ownership of the model, so a kept option can still call it after the
    // launcher context has ended.
    const auto self = engine::SharedFrom(this);
    return {{kStopCategory, "StopLevel", [self] { self->StopLevel(); }},
            {kCompleteCategory, "CompleteLevel", [self] { self->CompleteLevel(); }}};
}

}  // namespace quarry
