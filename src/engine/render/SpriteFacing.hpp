#pragma once

#include <cstdint>

namespace engine {

/// How a `SpriteRenderer` holds its image in the world.
enum class SpriteFacing : std::uint8_t {
    /// Upright and square to the camera, whichever way the object turns.
    Camera = 0,
    /// Flat in the object's x-z plane, its top towards the object's +z: lying on the ground.
    Ground = 1,
};

}  // namespace engine
