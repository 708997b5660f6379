/*
 * Projects the eight corners of each debug box to the screen and fills quads between them. Draw
 * computes the corners once per box, and the solid and wire paths pick from them through the index
 * tables, so the tables and the corner numbering must stay in step.
 */
#include "engine/sdl/DebugPainter.hpp"

#include <cmath>

#include "engine/camera/Camera.hpp"
#include "engine/debug/DebugShapes.hpp"
#include "engine/sdl/ScreenTriangles.hpp"

namespace engine {

namespace {

/// Corner i of the box has x, y and z at the high side where bit 0, 1 and 2 of i are set.
constexpr std::array<std::array<int, 4>, 6> kFaces{{
    {0, 2, 3, 1},  // z low
    {4, 5, 7, 6},  // z high
    {0, 4, 6, 2},  // x low
    {1, 3, 7, 5},  // x high
    {0, 1, 5, 4},  // y low
    {2, 6, 7, 3},  // y high
}};
// The two corners of an edge differ in one bit of their index: the first four edges run along x,
// the next four along y and the last four along z.
constexpr std::array<std::array<int, 2>, 12> kEdges{{
    {0, 1},
    {2, 3},
    {4, 5},
    {6, 7},
    {0, 2},
    {1, 3},
    {4, 6},
    {5, 7},
    {0, 4},
    {1, 5},
    {2, 6},
    {3, 7},
}};

}  // namespace

void DebugPainter::Draw(const DebugShapes& shapes, const Camera& camera, const ScreenTriangles& triangles) const {
    for (const DebugShape& shape : shapes.Shapes()) {
        // The centre alone decides whether the whole box is skipped.
        if (camera.WorldToScreenPoint(shape.center).z < 0.0f) {
            continue;
        }
        Corners corners{};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // Corner 5 is binary 101, so x and z are high and y is low: a box of size (2, 4, 6)
            // around the origin has it at (1, -2, 3).
            const Vector3 offset{(i & 1U) ? 0.5f : -0.5f, (i & 2U) ? 0.5f : -0.5f, (i & 4U) ? 0.5f : -0.5f};
            const Vector3 world{shape.center.x + offset.x * shape.size.x, shape.center.y + offset.y * shape.size.y,
                                shape.center.z + offset.z * shape.size.z};
            const Vector3 screen = camera.WorldToScreenPoint(world);
            corners[i] = {screen.x, screen.y};
        }
        if (shape.style == DebugShapeStyle::Solid) {
            DrawSolid(shape, corners, triangles);
        } else {
            DrawWire(shape, corners, triangles);
        }
    }
}

void DebugPainter::DrawSolid(const DebugShape& shape, const Corners& corners, const ScreenTriangles& triangles) {
    // Faces are neither culled nor sorted by depth here; they are drawn in table order.
    for (const std::array<int, 4>& face : kFaces) {
        triangles.Quad({corners[face[0]], corners[face[1]], corners[face[2]], corners[face[3]]}, shape.color);
    }
}

void DebugPainter::DrawWire(const DebugShape& shape, const Corners& corners, const ScreenTriangles& triangles) {
    for (const std::array<int, 2>& edge : kEdges) {
        const Vector2 from = corners[edge[0]];
        const Vector2 to = corners[edge[1]];
        const float dx = to.x - from.x;
        const float dy = to.y - from.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        // An edge seen end-on shrinks to a point; it has no direction, and the division below
        // would be by zero.
        if (length <= 0.0f) {
            continue;
        }
        // Half the band's width, at right angles to the edge: from (0, 0) to (10, 0) it is (0, 1),
        // so the band spans y from -1 to 1.
        const Vector2 side{-dy / length * kWireWidth * 0.5f, dx / length * kWireWidth * 0.5f};
        triangles.Quad({Vector2{from.x - side.x, from.y - side.y}, Vector2{from.x + side.x, from.y + side.y},
                        Vector2{to.x + side.x, to.y + side.y}, Vector2{to.x - side.x, to.y - side.y}},
                       shape.color);
    }
}

}  // namespace engine
