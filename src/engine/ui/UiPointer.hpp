#pragma once

#include <memory>

#include "engine/ui/UiRaycaster.hpp"

namespace engine {

class Button;
class Display;
class GameObject;
class Input;

/// The pointer's part in the user interface, after the input of each frame: which control it is over, and what
/// it does to buttons. A press on a button that can click marks it pressed and selects it (a press anywhere
/// else drops the selection); the release clicks it when it lands on the same button and was the player's own
/// (not a cancelled one); the button under the pointer is highlighted.
/// Buttons are held weakly: one destroyed or disabled meanwhile is never touched again.
class UiPointer {
public:
    explicit UiPointer(const Display& display) : raycaster(display) {}

    void Update(const Input& input);
    /// Whether the pointer was over a user-interface control at this frame's input.
    [[nodiscard]] bool IsOverControl() const { return isOverControl; }

private:
    [[nodiscard]] static std::shared_ptr<Button> ButtonOver(GameObject* control);
    /// The button while it can still take the pointer's marks: alive, not marked for destruction, enabled.
    [[nodiscard]] static std::shared_ptr<Button> Live(const std::weak_ptr<Button>& button);
    void Hover(const std::shared_ptr<Button>& button);
    void Press(const std::shared_ptr<Button>& button);
    void Release(const std::shared_ptr<Button>& button, bool isCancelled);

    UiRaycaster raycaster;
    std::weak_ptr<Button> hovered;
    std::weak_ptr<Button> pressed;
    std::weak_ptr<Button> selected;
    bool isOverControl = false;
};

}  // namespace engine
