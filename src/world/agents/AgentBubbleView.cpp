#include "world/agents/AgentBubbleView.hpp"

#include "engine/scene/GameObject.hpp"

namespace quarry {

void AgentBubbleView::Select() {
    if (onSelected) {
        onSelected();
    }
}

void AgentBubbleView::Release(const std::shared_ptr<Node>& node) {
    if (onReleased) {
        onReleased(node);
    }
}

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
