#pragma once

#include <functional>

#include "world/entities/PoolableEntityView.hpp"

namespace quarry {

/// The short effect played on a node where gold was collected: it counts its time down from being taken from the
/// pool and then says it is done, once.
class RewardCollectView final : public PoolableEntityView {
public:
    using CompletedCallback = std::function<void()>;

    /// Raised once, on the frame the countdown reaches 0.
    [[nodiscard]] const CompletedCallback& OnAnimationCompleted() const { return onAnimationCompleted; }
    void SetOnAnimationCompleted(CompletedCallback callback) { onAnimationCompleted = std::move(callback); }
    [[nodiscard]] float RemainingTime() const { return _currentAnimationDuration; }

    /// Order: activates the object, then restarts the countdown.
    void OnGetFromPool() override;

protected:
    void Update() override;

private:
    static constexpr float _animationDuration = 1.0f;
    float _currentAnimationDuration = 0.0f;
    CompletedCallback onAnimationCompleted;
};

}  // namespace quarry
