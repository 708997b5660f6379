#pragma once

#include "engine/loop/CallbackList.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/ButtonState.hpp"
#include "engine/ui/ButtonTints.hpp"

namespace engine {

class TemplateFields;

/// A control that tells its listeners when it is clicked: a press and a release of the pointer on it (the
/// engine's `UiPointer` decides), or `Click` from code.
///
/// Each change of its state cross-fades every graphic on its object and below to the state's tint, in the fade
/// duration of unscaled time, alpha included; becoming enabled shows the state at once, and being disabled
/// clears the pointer's marks and shows the normal tint at once.
class Button final : public Component {
public:
    // --- Clicks ---
    /// Connect-only: the button alone fires its clicks.
    [[nodiscard]] CallbackList<Button>& OnClick() { return onClick; }
    /// The button's own flag; see `CanClick` for what else decides.
    [[nodiscard]] bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool interactable);
    /// Whether a press would click now: the button is active and enabled, interactable, and no enabled
    /// `CanvasGroup` on its object or above it is non-interactable.
    [[nodiscard]] bool CanClick() const;
    /// A press and release on the button (pointer input, scripted input, tests): the click listeners run when
    /// `CanClick`, and nothing happens otherwise.
    void Click();

    // --- States ---
    /// The state the graphics show (or fade to).
    [[nodiscard]] ButtonState State() const { return shownState; }
    [[nodiscard]] const ButtonTints& Tints() const { return tints; }
    /// The graphics fade to the new tint of the current state.
    void SetTints(const ButtonTints& newTints);
    /// Seconds of unscaled time a change of state takes to fade.
    [[nodiscard]] float FadeDuration() const { return fadeDuration; }
    void SetFadeDuration(float seconds) { fadeDuration = seconds; }
    /// Shows the state the button is in now, when it differs from the one shown (the canvas groups above call it
    /// when they change).
    void RefreshState();

    /// Fields "interactable", "normalColor", "highlightedColor", "pressedColor", "selectedColor",
    /// "disabledColor" ([r, g, b, a] each), "fadeDuration".
    void ReadFields(const TemplateFields& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiPointer;

    [[nodiscard]] bool IsPointerDown() const { return isPointerDown; }
    void SetPointerInside(bool inside);
    void SetPointerDown(bool down);
    void SetSelected(bool selected);
    [[nodiscard]] ButtonState CurrentState() const;
    void ShowState(ButtonState state, bool instant);

    CallbackList<Button> onClick;
    ButtonTints tints;
    float fadeDuration = 0.1f;
    ButtonState shownState = ButtonState::Normal;
    bool isInteractable = true;
    bool isPointerInside = false;
    bool isPointerDown = false;
    bool isSelected = false;
};

}  // namespace engine
