#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.hpp"
#include "model/pool/IPoolable.hpp"

namespace quarry {

/// The sparks of a burst bubble: taken from the pool, it counts its duration down in frame time and says once
/// when it has run.
class AgentBubbleSparksVFXItem final : public engine::Component, public virtual pool::IPoolable {
public:
    [[nodiscard]] engine::GameObject& gameObject() const override { return GetGameObject(); }
    [[nodiscard]] engine::Transform& transform() const override;
    [[nodiscard]] const std::string& PoolKey() const override { return poolKey; }
    void SetPoolKey(std::string key) override { poolKey = std::move(key); }
    /// Order: the object is activated, then the countdown starts again.
    void OnGetFromPool() override;
    void OnReturnFromPool() override;

    [[nodiscard]] float CurrentAnimationDuration() const { return _currentAnimationDuration; }

    /// Raised once, in the frame the countdown reaches zero.
    std::function<void()> OnAnimationCompleted;

protected:
    void Update() override;

private:
    std::string poolKey;
    float _animationDuration = 1.0f;
    float _currentAnimationDuration = 0.0f;
};

}  // namespace quarry
