#pragma once

#include "engine/math/Color.hpp"
#include "engine/ui/ButtonState.hpp"

namespace engine {

/// The tint a button gives every graphic below it in each of its states, used as given (no multiplier).
struct ButtonTints {
    Color normal = Color::White();
    Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color selected{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};

    friend bool operator==(const ButtonTints& a, const ButtonTints& b) = default;

    [[nodiscard]] Color For(ButtonState state) const {
        switch (state) {
            case ButtonState::Normal:
                return normal;
            case ButtonState::Highlighted:
                return highlighted;
            case ButtonState::Pressed:
                return pressed;
            case ButtonState::Selected:
                return selected;
            case ButtonState::Disabled:
                return disabled;
        }
        return Color::White();
    }
};

}  // namespace engine
