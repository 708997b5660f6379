/*
 * Finds the engine's button on its own object at each call, and reports an object without one as
 * it wakes.
 */
#include "world/info/UIMultiGraphicButton.hpp"

#include "engine/log/Log.hpp"
#include "engine/scene/GameObject.hpp"

namespace quarry {

std::shared_ptr<engine::Button> UIMultiGraphicButton::Button() const {
    return GetGameObject().GetComponent<engine::Button>();
}

void UIMultiGraphicButton::Awake() {
    if (!Button()) {
        engine::Log::Error("UIMultiGraphicButton", GetGameObject().GetName() + " has no Button; it takes no presses");
    }
}

}  // namespace quarry
