#pragma once

#include "engine/math/Vector3.hpp"

namespace engine {

/// A half-line from `origin` along `direction` (a unit vector when it comes from a camera).
struct Ray {
    Vector3 origin{};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    [[nodiscard]] Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
