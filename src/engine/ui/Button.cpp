#include "engine/ui/Button.hpp"

#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace engine {

bool Button::CanClick() const {
    if (!isInteractable || !IsActiveAndEnabled()) {
        return false;
    }
    for (const GameObject* object = &GetGameObject(); object; object = object->GetParent()) {
        for (const auto& group : object->GetComponents<CanvasGroup>()) {
            if (group->IsEnabled() && !group->IsInteractable()) {
                return false;
            }
        }
    }
    return true;
}

void Button::Click() {
    if (CanClick()) {
        onClick.Invoke("Button");
    }
}

void Button::ReadFields(const TemplateFields& fields) {
    isInteractable = fields.ReadBool("interactable", isInteractable);
}

}  // namespace engine
