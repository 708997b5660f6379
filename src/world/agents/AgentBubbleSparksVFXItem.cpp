/*
 * Counts a pooled effect down in frame time: leaving the pool refills the timer, Update drains it,
 * and the step that crosses zero fires the completion callback.
 */
#include "world/agents/AgentBubbleSparksVFXItem.hpp"

#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

namespace quarry {

engine::Transform& AgentBubbleSparksVFXItem::transform() const {
    return GetGameObject().GetTransform();
}

void AgentBubbleSparksVFXItem::OnGetFromPool() {
    GetGameObject().SetActive(true);
    _currentAnimationDuration = _animationDuration;
}

void AgentBubbleSparksVFXItem::OnReturnFromPool() {
    GetGameObject().SetActive(false);
}

void AgentBubbleSparksVFXItem::Update() {
    if (_currentAnimationDuration <= 0.0f) {
        return;
    }
    _currentAnimationDuration -= GetGameObject().GetScene().GetEngine().GetClock().DeltaTime();
    if (_currentAnimationDuration <= 0.0f && OnAnimationCompleted) {
        // The call runs on a copy, so a handler that reassigns OnAnimationCompleted does not
        // destroy the function while it is executing.
        const std::function<void()> completed = OnAnimationCompleted;
        completed();
    }
}

}  // namespace quarry
