/*
 * Holds settings for a whole branch of the interface and tells the buttons below when their
 * ability to click may have changed. Button::CanClick reads the group, and RefreshState then
 * updates the look.
 */
#include "engine/ui/CanvasGroup.hpp"

#include <algorithm>

#include "engine/resources/TemplateFields.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ComponentsBelow.hpp"

namespace engine {

void CanvasGroup::SetAlpha(float newAlpha) {
    alpha = std::clamp(newAlpha, 0.0f, 1.0f);
}

void CanvasGroup::SetInteractable(bool interactable) {
    isInteractable = interactable;
    RefreshButtonsBelow();
}

// CanClick ignores a disabled group, so enabling or disabling one can change the buttons' state.
void CanvasGroup::OnEnable() {
    RefreshButtonsBelow();
}

void CanvasGroup::OnDisable() {
    RefreshButtonsBelow();
}

void CanvasGroup::RefreshButtonsBelow() const {
    // The setter may run before the group belongs to an object.
    if (HasGameObject()) {
        ForEachComponentBelow<Button>(GetGameObject(), [](Button& button) { button.RefreshState(); });
    }
}

void CanvasGroup::ReadFields(const TemplateFields& fields) {
    SetAlpha(fields.ReadFloat("alpha", alpha));
    isInteractable = fields.ReadBool("interactable", isInteractable);
    blocksRaycasts = fields.ReadBool("blocksRaycasts", blocksRaycasts);
}

}  // namespace engine
