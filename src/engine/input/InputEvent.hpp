#pragma once

#include <cstdint>

#include "engine/input/KeyCode.hpp"
#include "engine/math/Vector2.hpp"

namespace engine {

enum class InputEventKind : std::uint8_t {
    PointerMoved = 0,
    PrimaryButtonPressed = 1,
    PrimaryButtonReleased = 2,
    KeyPressed = 3,
    /// The window lost the focus: a held button counts as released.
    FocusLost = 4,
};

/// One thing the player did, as an input source reports it. Positions are screen pixels with the origin at the
/// lower left corner of the screen and y going up.
struct InputEvent {
    InputEventKind kind = InputEventKind::PointerMoved;
    Vector2 position{};
    KeyCode key = KeyCode::None;

    [[nodiscard]] static InputEvent Move(Vector2 to) { return {InputEventKind::PointerMoved, to, KeyCode::None}; }
    [[nodiscard]] static InputEvent Press(Vector2 at) {
        return {InputEventKind::PrimaryButtonPressed, at, KeyCode::None};
    }
    [[nodiscard]] static InputEvent Release(Vector2 at) {
        return {InputEventKind::PrimaryButtonReleased, at, KeyCode::None};
    }
    [[nodiscard]] static InputEvent Key(KeyCode key) { return {InputEventKind::KeyPressed, {}, key}; }
    [[nodiscard]] static InputEvent LoseFocus() { return {InputEventKind::FocusLost, {}, KeyCode::None}; }
};

}  // namespace engine
