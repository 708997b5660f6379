#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/FrameReference.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/math/Vector2.hpp"
#include "model/Vector2Int.hpp"

namespace quarry {

/// One line of a scripted input file: what happens, in which frame, where.
struct InputScriptEvent {
    enum class Kind : std::uint8_t { Press = 0, Move = 1, Release = 2, Click = 3, Key = 4 };
    /// Where a pointer event's point lies: screen pixels, or a point (x, z) of the ground plane y = 0, seen
    /// through the main camera in the frame it is due.
    enum class Space : std::uint8_t { Screen = 0, Ground = 1 };

    /// Counted from the first frame of the run, which is frame 1, or from the frame the first level started in.
    FrameReference frame = FrameReference::Absolute(1);
    Kind kind = Kind::Press;
    Space space = Space::Screen;
    engine::Vector2 point{};
    /// A click's control: the names of the objects from a root of the scene down to it, separated by '/'.
    std::string control;
    /// A click's open screen, by key: the control's path then runs from the screen's object; empty for none.
    std::string screenKey;
    /// A click's info panel, by the node of its entity: the control's path then runs from the panel's object.
    std::optional<Vector2Int> panelNode;
    engine::KeyCode key = engine::KeyCode::None;
};

}  // namespace quarry
