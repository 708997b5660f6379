/*
 * Meets a ray with a plane by solving dot(normal, origin + t * direction) + distance = 0 for t.
 */
#include "engine/camera/Plane.hpp"

#include <cmath>

namespace engine {

namespace {

constexpr float kParallel = 1e-6f;

float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

}  // namespace

std::optional<Plane::Hit> Plane::Raycast(const Ray& ray) const {
    const float approach = Dot(normal, ray.direction);
    if (std::fabs(approach) < kParallel) {
        return std::nullopt;
    }
    // For the ground, origin y = 10 and direction y = -1 give -(10 + 0) / -1 = 10.
    const float along = -(Dot(normal, ray.origin) + distance) / approach;
    return Hit{ray.PointAt(along), along, along >= 0.0f};
}

}  // namespace engine
