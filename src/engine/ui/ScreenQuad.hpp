#pragma once

#include <array>

#include "engine/math/Matrix4x4.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/ui/Rect.hpp"

namespace engine {

/// Where a user-interface rectangle lands on screen, in pixels: four corners, as rotation and scale of the
/// objects above it may turn and stretch it.
struct ScreenQuad {
    /// Lower left, upper left, upper right, lower right of the rectangle before it was placed.
    std::array<Vector2, 4> corners{};

    /// A rectangle of an object's own space placed by the object's world matrix: the one placement that hit
    /// tests and drawing share.
    [[nodiscard]] static ScreenQuad Of(const Rect& localRect, const Matrix4x4& worldMatrix);

    /// Edges count as inside; a quad squeezed to no area (a scale of 0) contains nothing.
    [[nodiscard]] bool Contains(Vector2 point) const;
    [[nodiscard]] Vector2 Center() const;
};

}  // namespace engine
