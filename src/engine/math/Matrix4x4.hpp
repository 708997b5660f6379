#pragma once

#include <array>

#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector3.hpp"

namespace engine {

/// A column-major affine transform matrix (m[column][row]).
struct Matrix4x4 {
    std::array<std::array<float, 4>, 4> m{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

    [[nodiscard]] static Matrix4x4 Identity() { return {}; }
    /// Translation * rotation * scale.
    [[nodiscard]] static Matrix4x4 TRS(Vector3 translation, const Quaternion& rotation, Vector3 scale);
    /// Inverse of an affine matrix (last row 0 0 0 1); the identity for a singular one.
    [[nodiscard]] Matrix4x4 InverseAffine() const;
    [[nodiscard]] Vector3 MultiplyPoint(Vector3 p) const;
    [[nodiscard]] Vector3 MultiplyVector(Vector3 v) const;
    [[nodiscard]] Vector3 Translation() const { return {m[3][0], m[3][1], m[3][2]}; }

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
};

}  // namespace engine
