#include "app/LevelStartWatch.hpp"

#include "engine/time/Clock.hpp"
#include "framework/context/BindingExtension.hpp"
#include "model/signals/LevelSignals.hpp"
#include "toolkit/Runtime.hpp"

namespace quarry {

LevelStartWatch::LevelStartWatch(toolkit::Runtime& runtime, const engine::Clock& clock)
    : clock(clock),
      levelSignals(BindingExtension::BindCrossContextSingletonSafely<LevelSignals>(*runtime.SharedBinder())),
      startLink(levelSignals->Start.AddListener(this, &LevelStartWatch::OnLevelStarted)) {}

void LevelStartWatch::OnLevelStarted() {
    if (!startFrame) {
        startFrame = clock.FrameCount();
    }
}

}  // namespace quarry
