#include "framework/update/ScheduledUpdateAction.hpp"

#include <utility>

#include "engine/log/ContainedCall.hpp"
#include "engine/loop/Engine.hpp"

namespace quarry {

namespace {

constexpr const char* kSender = "ScheduledUpdateAction";

}  // namespace

ScheduledUpdateAction::ScheduledUpdateAction(float remainingTime, std::function<void()> onUpdate,
                                             std::function<void()> onComplete)
    : remainingTime(remainingTime), onUpdate(std::move(onUpdate)) {
    AddOnComplete(std::move(onComplete));
}

void ScheduledUpdateAction::AddOnComplete(std::function<void()> callback) {
    if (callback) {
        onComplete.push_back(std::move(callback));
    }
}

void ScheduledUpdateAction::UpdateRemainingTime(float newRemainingTime) {
    remainingTime = newRemainingTime;
    progressTime = 0.0f;
}

void ScheduledUpdateAction::Tick() {
    if (!isRunning) {
        return;
    }
    progressTime += engine::Engine::Current().GetClock().DeltaTime();
    CallOnUpdate();
    // A per-frame callback that removed the action left nothing to complete.
    if (isRunning && progressTime >= remainingTime) {
        Complete();
    }
}

void ScheduledUpdateAction::ResetAction() {
    isRunning = false;
    remainingTime = 0.0f;
    progressTime = 0.0f;
    onUpdate = nullptr;
    onComplete.clear();
}

void ScheduledUpdateAction::CallOnUpdate() {
    if (!onUpdate) {
        return;
    }
    // The callback may reset this action, which drops the callback: keep it alive through its own call. One that
    // throws is put back all the same, so the action keeps counting and calls it again next frame.
    std::function<void()> callback = std::exchange(onUpdate, nullptr);
    engine::CallContained(kSender, "a per-frame callback", callback);
    if (isRunning && !onUpdate) {
        onUpdate = std::move(callback);
    }
}

void ScheduledUpdateAction::Complete() {
    // Taken as they are now: a callback that removes or resets this action does not stop the ones after it, and
    // neither does one that throws, so the provider's removal that comes last always detaches the action.
    std::vector<std::function<void()>> callbacks = std::exchange(onComplete, {});
    for (auto& callback : callbacks) {
        engine::CallContained(kSender, "a completion callback", callback);
    }
    ResetAction();
}

}  // namespace quarry
