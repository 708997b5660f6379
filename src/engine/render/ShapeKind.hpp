#pragma once

#include <cstdint>

namespace engine {

/// The solid forms a `ShapeRenderer` draws, each centred on its object and one unit across before its size.
enum class ShapeKind : std::uint8_t {
    Box = 0,
    /// Upright along the object's y axis, round in x and z.
    Cylinder = 1,
    Sphere = 2,
    /// Flat in the object's x-z plane, facing up: a tile lying on the ground.
    Quad = 3,
};

}  // namespace engine
