#pragma once

#include <optional>

#include "engine/camera/Ray.hpp"
#include "engine/math/Vector3.hpp"

namespace engine {

/// The points p with dot(normal, p) + distance = 0.
struct Plane {
    /// Where a ray meets the plane.
    struct Hit {
        Vector3 point{};
        /// Along the ray's direction from its origin; below 0 when the plane lies behind the origin.
        float distance = 0.0f;
        /// The plane lies ahead of the ray's origin (distance 0 included): for a camera's ray, in front of it.
        bool isInFront = false;
    };

    Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    /// The ground of the world: y = 0, facing up.
    [[nodiscard]] static Plane Ground() { return {}; }

    /// Nothing when the ray runs parallel to the plane; otherwise where it meets it, ahead or behind.
    [[nodiscard]] std::optional<Hit> Raycast(const Ray& ray) const;
};

}  // namespace engine
