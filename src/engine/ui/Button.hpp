#pragma once

#include "engine/loop/CallbackList.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

class TemplateFields;

/// A control that tells its listeners when it is clicked.
class Button final : public Component {
public:
    /// Connect-only: the button alone fires its clicks.
    [[nodiscard]] CallbackList<Button>& OnClick() { return onClick; }

    /// The button's own flag; see `CanClick` for what else decides.
    [[nodiscard]] bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool interactable) { isInteractable = interactable; }
    /// Whether a press would click now: the button is active and enabled, interactable, and no enabled
    /// `CanvasGroup` on its object or above it is non-interactable.
    [[nodiscard]] bool CanClick() const;
    /// A press and release on the button (pointer input, scripted input, tests): the click listeners run when
    /// `CanClick`, and nothing happens otherwise.
    void Click();

    /// Field "interactable".
    void ReadFields(const TemplateFields& fields);

private:
    CallbackList<Button> onClick;
    bool isInteractable = true;
};

}  // namespace engine
