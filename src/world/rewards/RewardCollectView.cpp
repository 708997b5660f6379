/*
 * Counts the effect's remaining time down by each frame's delta and calls the completion callback
 * when it runs out.
 */
#include "world/rewards/RewardCollectView.hpp"

#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace quarry {

void RewardCollectView::OnGetFromPool() {
    PoolableEntityView::OnGetFromPool();
    _currentAnimationDuration = _animationDuration;
}

void RewardCollectView::Update() {
    // A finished or never started countdown stops here, which keeps the callback from being raised
    // again on later frames.
    if (_currentAnimationDuration <= 0.0f) {
        return;
    }
    _currentAnimationDuration -= GetGameObject().GetScene().GetEngine().GetClock().DeltaTime();
    if (_currentAnimationDuration <= 0.0f && onAnimationCompleted) {
        onAnimationCompleted();
    }
}

}  // namespace quarry
