#pragma once

#include <functional>
#include <vector>

#include "framework/update/IScheduledUpdateAction.hpp"

namespace quarry {

/// A countdown in frame time; see IScheduledUpdateAction. Counting is in 32-bit float, as the frame time is,
/// so a length of 1 s under frames of (float)1/60 completes on the 61st frame.
class ScheduledUpdateAction final : public IScheduledUpdateAction {
public:
    ScheduledUpdateAction(float remainingTime, std::function<void()> onUpdate, std::function<void()> onComplete);

    /// Starts counting.
    void Run() { isRunning = true; }

    [[nodiscard]] bool IsRunning() const override { return isRunning; }
    [[nodiscard]] bool HasCompleted() const override { return remainingTime <= progressTime; }
    [[nodiscard]] float RemainingTime() const override { return remainingTime; }
    [[nodiscard]] float ProgressTime() const override { return progressTime; }
    void AddOnComplete(std::function<void()> callback) override;
    void AddProgressTime(float seconds) override { progressTime += seconds; }
    void UpdateRemainingTime(float newRemainingTime) override;
    /// Adds the engine's frame time, calls the per-frame callback, then completes once the count reaches the length.
    void Tick() override;
    void ResetAction() override;

private:
    void CallOnUpdate();
    void Complete();

    bool isRunning = false;
    float remainingTime;
    float progressTime = 0.0f;
    std::function<void()> onUpdate;
    std::vector<std::function<void()>> onComplete;
};

}  // namespace quarry
