#pragma once

#include <cstdint>

namespace engine {

/// Frame time of the running game, driven by the frame loop (tests drive it with chosen steps).
class Clock {
public:
    /// Scaled seconds of this frame; the fixed step's length while fixed steps run.
    [[nodiscard]] float DeltaTime() const { return isInFixedStep ? fixedDeltaTime : deltaTime; }
    [[nodiscard]] float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    /// Scaled seconds since the first frame, summed in double.
    [[nodiscard]] double Time() const { return time; }
    [[nodiscard]] double UnscaledTime() const { return unscaledTime; }
    /// Frames begun so far; the first frame is frame 1.
    [[nodiscard]] std::int64_t FrameCount() const { return frameCount; }

    [[nodiscard]] float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale < 0.0f ? 0.0f : scale; }
    [[nodiscard]] float FixedDeltaTime() const { return fixedDeltaTime; }
    void SetFixedDeltaTime(float seconds) { fixedDeltaTime = seconds; }
    /// Frames per second the window paces itself to; -1 for as fast as possible.
    [[nodiscard]] int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

    // --- Driven by the frame loop ---
    void BeginFrame(float unscaledSeconds);
    /// Fixed steps owed by the scaled time so far; call once per frame after BeginFrame.
    [[nodiscard]] int TakeFixedSteps();
    void SetInFixedStep(bool inFixedStep) { isInFixedStep = inFixedStep; }

private:
    static constexpr int kMaxFixedStepsPerFrame = 8;

    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    std::int64_t frameCount = 0;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    int targetFrameRate = -1;
    double fixedAccumulator = 0.0;
    bool isInFixedStep = false;
};

}  // namespace engine
