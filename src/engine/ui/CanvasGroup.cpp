#include "engine/ui/CanvasGroup.hpp"

#include <algorithm>

#include "engine/resources/TemplateFields.hpp"

namespace engine {

void CanvasGroup::SetAlpha(float newAlpha) {
    alpha = std::clamp(newAlpha, 0.0f, 1.0f);
}

void CanvasGroup::ReadFields(const TemplateFields& fields) {
    SetAlpha(fields.ReadFloat("alpha", alpha));
    isInteractable = fields.ReadBool("interactable", isInteractable);
    blocksRaycasts = fields.ReadBool("blocksRaycasts", blocksRaycasts);
}

}  // namespace engine
