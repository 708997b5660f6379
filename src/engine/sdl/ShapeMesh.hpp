#pragma once

#include <vector>

#include "engine/math/Vector3.hpp"
#include "engine/render/ShapeKind.hpp"

namespace engine {

/// The triangles of a shape one unit across, centred on the origin, with the outward normal at each corner: flat
/// for the faces of a box and the ends of a cylinder, smooth around a cylinder and over a sphere.
struct ShapeMesh {
    struct Corner {
        Vector3 position;
        Vector3 normal;
    };

    std::vector<Corner> corners;
    /// Three corner indices per triangle.
    std::vector<int> triangles;

    /// Made once per kind and shared.
    [[nodiscard]] static const ShapeMesh& Of(ShapeKind kind);
};

}  // namespace engine
