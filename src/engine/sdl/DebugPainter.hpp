#pragma once

#include <array>

#include "engine/math/Vector2.hpp"

namespace engine {

class Camera;
class DebugShapes;
class ScreenTriangles;
struct DebugShape;

/// Draws the frame's debug boxes over the world through the camera: a solid box as its six faces in its colour,
/// a wire box as its twelve edges, each a thin band. Boxes behind the camera are left out.
class DebugPainter {
public:
    /// Edge bands are this many pixels across.
    static constexpr float kWireWidth = 2.0f;

    void Draw(const DebugShapes& shapes, const Camera& camera, const ScreenTriangles& triangles) const;

private:
    using Corners = std::array<Vector2, 8>;

    static void DrawSolid(const DebugShape& shape, const Corners& corners, const ScreenTriangles& triangles);
    static void DrawWire(const DebugShape& shape, const Corners& corners, const ScreenTriangles& triangles);
};

}  // namespace engine
