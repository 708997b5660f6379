/*
 * Runs the timed part of a tick on the update provider: Execute schedules an action, OnTick adds
 * up frame time while it runs, and OnTickCompleted resets the progress and reports. The container
 * is the shared state, carrying duration, progress and the scheduled action. Its duration must be
 * set before Execute, which StartEarnableTickCommand does.
 */
#include "gameplay/earning/ProgressEarnableTickCommand.hpp"

#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "framework/context/ContextKeys.hpp"
#include "framework/update/IUpdateProvider.hpp"
#include "model/signals/EarnableSignals.hpp"
#include "model/signals/EntityInfoUISignals.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void ProgressEarnableTickCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(updateProvider);
    injector.Get(earnableSignals);
    injector.Get(entityInfoUISignals);
    injector.Get(contextView, CONTEXT_VIEW);
}

void ProgressEarnableTickCommand::Execute(std::shared_ptr<EarnableTickProgressContainer> container) {
    earnableTickProgressContainer = std::move(container);
    // An action left from an earlier start is removed first; otherwise two actions would both add
    // to the same progress and each would complete the tick.
    if (earnableTickProgressContainer->updateAction) {
        updateProvider->RemoveUpdateScheduledAction(earnableTickProgressContainer->updateAction);
    }
    // The callbacks run after Execute has returned, so they capture shared ownership of the
    // command instead of a bare this. Progress is not cleared here, so counting goes on from the
    // value the container already has.
    earnableTickProgressContainer->updateAction = updateProvider->AddUpdateScheduledAction(
        earnableTickProgressContainer->duration, [self = engine::SharedFrom(this)] { self->OnTick(); },
        [self = engine::SharedFrom(this)] { self->OnTickCompleted(); });
}

void ProgressEarnableTickCommand::OnTick() {
    earnableTickProgressContainer->progress += contextView->GetScene().GetEngine().GetClock().DeltaTime();
    entityInfoUISignals->EarnableTick.Dispatch(earnableTickProgressContainer);
}

void ProgressEarnableTickCommand::OnTickCompleted() {
    // Reset before the dispatch, so listeners of EarnableTickCompleted already see an empty tick.
    earnableTickProgressContainer->progress = 0.0f;
    entityInfoUISignals->EarnableTickCompleted.Dispatch(earnableTickProgressContainer);
    // The local pointer keeps the entity alive and the same for both dispatches, whatever
    // listeners do to the container.
    const std::shared_ptr<IEarnableEntityRuntimeVO> earnable = earnableTickProgressContainer->earnableEntityRuntimeVO;
    if (earnable->Automated()) {
        earnableSignals->TickCompleted.Dispatch(earnable);
        earnableSignals->TickStarted.Dispatch(earnable);
    }
}

}  // namespace quarry
