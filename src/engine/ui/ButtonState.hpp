#pragma once

#include <cstdint>

namespace engine {

/// How a button shows itself. Order of precedence: Disabled (it cannot click), then Pressed (the pointer went
/// down on it and is held), Selected (it was the last control pressed), Highlighted (the pointer is over it),
/// Normal.
enum class ButtonState : std::uint8_t { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

}  // namespace engine
