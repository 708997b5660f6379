/*
 * Turns one frame's pointer input into button state: it finds the topmost control, looks for the
 * button that owns it, and then applies hover, press and release in that order. A press and
 * release within one frame therefore still make a click.
 */
#include "engine/ui/UiPointer.hpp"

#include "engine/input/Input.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"

namespace engine {

void UiPointer::Update(const Input& input) {
    GameObject* control = raycaster.FindControlAt(input.PointerPosition());
    isOverControl = control != nullptr;
    const std::shared_ptr<Button> button = ButtonOver(control);
    Hover(button);
    if (input.PrimaryButtonWentDown()) {
        Press(button);
    }
    if (input.PrimaryButtonWentUp()) {
        Release(button, input.WasReleaseCancelled());
    }
}

std::shared_ptr<Button> UiPointer::ButtonOver(GameObject* control) {
    // The control hit may be a label or picture inside a button, so the nearest enabled button at
    // or above it takes the input. A control without one still covers what lies behind.
    for (GameObject* object = control; object; object = object->GetParent()) {
        if (auto button = object->GetComponent<Button>(); button && button->IsActiveAndEnabled()) {
            return button;
        }
    }
    return nullptr;
}

std::shared_ptr<Button> UiPointer::Live(const std::weak_ptr<Button>& button) {
    auto alive = button.lock();
    if (!alive || !alive->HasGameObject() || alive->IsMarkedForDestruction() || !alive->IsActiveAndEnabled()) {
        return nullptr;
    }
    return alive;
}

void UiPointer::Hover(const std::shared_ptr<Button>& button) {
    if (const auto previous = Live(hovered); previous && previous != button) {
        previous->SetPointerInside(false);
    }
    if (button) {
        button->SetPointerInside(true);
    }
    hovered = button;
}

void UiPointer::Press(const std::shared_ptr<Button>& button) {
    // A button that refuses clicks counts as a press elsewhere: it is not marked, and the old
    // selection is dropped.
    const std::shared_ptr<Button> target = button && button->CanClick() ? button : nullptr;
    if (const auto previous = Live(selected); previous && previous != target) {
        previous->SetSelected(false);
    }
    selected = target;
    pressed = target;
    if (target) {
        target->SetSelected(true);
        target->SetPointerDown(true);
    }
}

void UiPointer::Release(const std::shared_ptr<Button>& button, bool isCancelled) {
    const std::shared_ptr<Button> wasPressed = Live(pressed);
    // Forgotten before the early return, so one press can lead to at most one click.
    pressed.reset();
    if (!wasPressed || !wasPressed->IsPointerDown()) {
        return;
    }
    wasPressed->SetPointerDown(false);
    // Dragging off the button and letting go elsewhere lifts the mark without a click.
    if (!isCancelled && wasPressed == button) {
        wasPressed->Click();
    }
}

}  // namespace engine
