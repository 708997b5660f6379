#pragma once

#include "engine/math/Vector3.hpp"

namespace engine {

/// A rotation. Euler angles are in degrees and apply about Z, then X, then Y (each about the fixed axes),
/// so a yaw about Y is the outermost turn, as a top-down game camera expects.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    [[nodiscard]] static Quaternion Identity() { return {}; }
    [[nodiscard]] static Quaternion FromEuler(Vector3 degrees);
    [[nodiscard]] static Quaternion AngleAxis(float degrees, Vector3 axis);
    [[nodiscard]] Vector3 ToEuler() const;
    [[nodiscard]] Quaternion Inverse() const { return {-x, -y, -z, w}; }
    [[nodiscard]] Vector3 Rotate(Vector3 v) const;

    friend Quaternion operator*(const Quaternion& a, const Quaternion& b);
};

}  // namespace engine
