/*
 * Toggles a pooled bubble on two levels, its direct children and its own object; reuse has to
 * restore both, because HideBubble switches off only the children.
 */
#include "world/agents/AgentBubbleView.hpp"

#include "engine/scene/GameObject.hpp"

namespace quarry {

void AgentBubbleView::HideBubble() {
    SetChildrenActive(false);
}

void AgentBubbleView::OnGetFromPool() {
    SetChildrenActive(true);
    GetGameObject().SetActive(true);
}

void AgentBubbleView::OnReturnFromPool() {
    GetGameObject().SetActive(false);
    RemoveRegistration();
}

void AgentBubbleView::SetChildrenActive(bool active) {
    for (engine::GameObject* child : GetGameObject().GetChildren()) {
        child->SetActive(active);
    }
}

}  // namespace quarry
