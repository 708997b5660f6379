/*
 * Derives one visible state from the button's flags and the canvas groups around it, and tints the
 * graphics to match. Setters change a flag and call RefreshState, which compares CurrentState with
 * shownState and calls ShowState only on a difference. CurrentState asks CanClick first, so what
 * blocks a click also decides the disabled look. Nothing polls for changes, so whatever alters an
 * input of CanClick from outside has to call RefreshState.
 */
#include "engine/ui/Button.hpp"

#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/ComponentsBelow.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

void Button::SetInteractable(bool interactable) {
    isInteractable = interactable;
    RefreshState();
}

bool Button::CanClick() const {
    if (!isInteractable || !IsActiveAndEnabled()) {
        return false;
    }
    // Starts at the button's own object and goes up to the root. One enabled, non-interactable
    // group anywhere on the way is enough to block; an interactable group nearer the button does
    // not override it.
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

void Button::SetTints(const ButtonTints& newTints) {
    tints = newTints;
    if (IsActiveAndEnabled()) {
        // Calls ShowState directly because RefreshState would do nothing: the colours changed, but
        // the state did not.
        ShowState(CurrentState(), false);
    }
}

void Button::RefreshState() {
    if (IsActiveAndEnabled() && CurrentState() != shownState) {
        ShowState(CurrentState(), false);
    }
}

void Button::OnEnable() {
    ShowState(CurrentState(), true);
}

// Clears the flags directly, without the setters and their fades. Normal is passed in because
// CurrentState gives Disabled for a button that is not active and enabled.
void Button::OnDisable() {
    isPointerInside = false;
    isPointerDown = false;
    isSelected = false;
    ShowState(ButtonState::Normal, true);
}

void Button::SetPointerInside(bool inside) {
    if (isPointerInside != inside) {
        isPointerInside = inside;
        RefreshState();
    }
}

void Button::SetPointerDown(bool down) {
    if (isPointerDown != down) {
        isPointerDown = down;
        RefreshState();
    }
}

void Button::SetSelected(bool selected) {
    if (isSelected != selected) {
        isSelected = selected;
        RefreshState();
    }
}

// The first match wins. A selected button held under the pointer is Pressed; after release it is
// Selected, and not Highlighted, though the pointer is still inside.
ButtonState Button::CurrentState() const {
    if (!CanClick()) {
        return ButtonState::Disabled;
    }
    if (isPointerDown) {
        return ButtonState::Pressed;
    }
    if (isSelected) {
        return ButtonState::Selected;
    }
    return isPointerInside ? ButtonState::Highlighted : ButtonState::Normal;
}

void Button::ShowState(ButtonState state, bool instant) {
    shownState = state;
    const Color tint = tints.For(state);
    const float seconds = instant ? 0.0f : fadeDuration;
    ForEachComponentBelow<Graphic>(GetGameObject(), [&](Graphic& graphic) {
        graphic.CrossFadeColor(tint, seconds, /*ignoreTimeScale=*/true, /*useAlpha=*/true);
    });
}

// A missing field keeps its present value. This only stores values; the graphics take them up at
// the next ShowState.
void Button::ReadFields(const TemplateFields& fields) {
    isInteractable = fields.ReadBool("interactable", isInteractable);
    tints.normal = fields.ReadColor("normalColor", tints.normal);
    tints.highlighted = fields.ReadColor("highlightedColor", tints.highlighted);
    tints.pressed = fields.ReadColor("pressedColor", tints.pressed);
    tints.selected = fields.ReadColor("selectedColor", tints.selected);
    tints.disabled = fields.ReadColor("disabledColor", tints.disabled);
    fadeDuration = fields.ReadFloat("fadeDuration", fadeDuration);
}

}  // namespace engine
