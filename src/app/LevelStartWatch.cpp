/*
 * Puts a level-signals instance into the shared bindings and listens to its start signal: the
 * first start stores the clock's frame and hands it to the listeners, later ones change nothing. A
 * listener added after that first start is not called.
 */
#include "app/LevelStartWatch.hpp"

#include "engine/time/Clock.hpp"
#include "model/signals/LevelSignals.hpp"
#include "toolkit/InjectionBinder.hpp"
#include "toolkit/Runtime.hpp"

namespace quarry {

namespace {

/// The game's contexts take a level-signals instance already bound in the shared bindings as theirs.
std::shared_ptr<LevelSignals> ShareLevelSignals(toolkit::Runtime& runtime) {
    auto signals = std::make_shared<LevelSignals>();
    runtime.SharedBinder()->Bind<LevelSignals>().ToValue(signals);
    return signals;
}

}  // namespace

LevelStartWatch::LevelStartWatch(toolkit::Runtime& runtime, const engine::Clock& clock)
    : clock(clock),
      levelSignals(ShareLevelSignals(runtime)),
      startLink(levelSignals->Start.AddListener(this, &LevelStartWatch::OnLevelStarted)) {}

void LevelStartWatch::OnLevelStarted() {
    if (startFrame) {
        return;
    }
    // Stored before the listeners run, so one that asks `StartFrame()` gets the value.
    startFrame = clock.FrameCount();
    for (const auto& listener : firstStartListeners) {
        listener(*startFrame);
    }
}

}  // namespace quarry
