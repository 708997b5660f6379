#pragma once

#include <functional>

#include "engine/scene/Object.hpp"

namespace quarry {

/// A countdown in frame time made by `IUpdateProvider::AddUpdateScheduledAction`. Each frame it adds the frame
/// time (32-bit float) to `ProgressTime`, calls its per-frame callback, and once `ProgressTime` reaches
/// `RemainingTime` calls its completion callbacks once; it is then stopped and detached for good.
/// A callback that throws is one error line: a per-frame callback is called again next frame, and the completion
/// callbacks after a throwing one still run, so the action is detached all the same.
class IScheduledUpdateAction : public virtual engine::Object {
public:
    [[nodiscard]] virtual bool IsRunning() const = 0;
    /// `RemainingTime` <= `ProgressTime`.
    [[nodiscard]] virtual bool HasCompleted() const = 0;
    /// The length of the countdown (not the time left).
    [[nodiscard]] virtual float RemainingTime() const = 0;
    /// The time counted so far.
    [[nodiscard]] virtual float ProgressTime() const = 0;
    /// Runs after the completion callbacks already there.
    virtual void AddOnComplete(std::function<void()> callback) = 0;
    /// Completion is tested on the next tick, not here.
    virtual void AddProgressTime(float seconds) = 0;
    /// Restarts the count at 0 with a new length; running or not stays as it is.
    virtual void UpdateRemainingTime(float remainingTime) = 0;
    /// One frame of counting; nothing when not running.
    virtual void Tick() = 0;
    /// Stops the action: not running, both times 0, every callback dropped.
    virtual void ResetAction() = 0;
};

}  // namespace quarry
