#include "engine/time/Clock.hpp"

namespace engine {

void Clock::BeginFrame(float unscaledSeconds) {
    unscaledDeltaTime = unscaledSeconds < 0.0f ? 0.0f : unscaledSeconds;
    deltaTime = unscaledDeltaTime * timeScale;
    time += deltaTime;
    unscaledTime += unscaledDeltaTime;
    fixedAccumulator += deltaTime;
    ++frameCount;
}

int Clock::TakeFixedSteps() {
    if (fixedDeltaTime <= 0.0f) {
        fixedAccumulator = 0.0;
        return 0;
    }
    int steps = 0;
    while (fixedAccumulator >= fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator -= fixedDeltaTime;
        ++steps;
    }
    // A long stall must not leave a backlog that keeps every later frame busy.
    if (steps == kMaxFixedStepsPerFrame) {
        fixedAccumulator = 0.0;
    }
    return steps;
}

}  // namespace engine
