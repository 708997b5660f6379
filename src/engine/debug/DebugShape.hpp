#pragma once

#include <cstdint>

#include "engine/math/Color.hpp"
#include "engine/math/Vector3.hpp"

namespace engine {

/// How a debug box is drawn: filled, or its twelve edges only.
enum class DebugShapeStyle : std::uint8_t { Solid = 0, Wire = 1 };

/// One axis-aligned box in world units, drawn over the world for a single frame.
struct DebugShape {
    Vector3 center{};
    Vector3 size{1.0f, 1.0f, 1.0f};
    Color color = Color::White();
    DebugShapeStyle style = DebugShapeStyle::Solid;

    friend bool operator==(const DebugShape& first, const DebugShape& second) = default;
};

}  // namespace engine
