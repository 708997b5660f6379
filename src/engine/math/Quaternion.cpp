/*
 * Converts between Euler degrees, axis and angle, and quaternions, and turns vectors with them.
 * FromEuler multiplies three AngleAxis turns, ToEuler reads the angles back from such a product,
 * and Rotate puts the vector between the quaternion and its conjugate. Rotate and ToEuler need
 * unit length, which nothing here restores.
 */
#include "engine/math/Quaternion.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadiansToDegrees = 180.0f / std::numbers::pi_v<float>;

// Brings an angle into one positive turn. fmod keeps the sign, so -450 gives -90 and then 270.
float NormalizeDegrees(float degrees) {
    float result = std::fmod(degrees, 360.0f);
    return result < 0.0f ? result + 360.0f : result;
}

}  // namespace

Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const float length = axis.Length();
    if (length == 0.0f) {
        return Identity();
    }
    const float half = degrees * kDegreesToRadians * 0.5f;
    // Dividing by the length lets the axis have any non-zero length: {0, 2, 0} turns like {0, 1,
    // 0}.
    const float s = std::sin(half) / length;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::FromEuler(Vector3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Vector3 Quaternion::ToEuler() const {
    // Inverse of FromEuler's Y * X * Z product.
    const float sinX = std::clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
    // Without the clamp above, rounding could push the sine just past 1 and asin would return NaN.
    const float ex = std::asin(sinX);
    float ey = 0.0f;
    float ez = 0.0f;
    if (std::fabs(sinX) < 0.9999f) {
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    } else {
        // Near 90 degrees up or down about X, the Y and Z turns share one axis and cannot be told
        // apart, so Y takes the whole turn and Z stays 0.
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    }
    return {NormalizeDegrees(ex * kRadiansToDegrees), NormalizeDegrees(ey * kRadiansToDegrees),
            NormalizeDegrees(ez * kRadiansToDegrees)};
}

Vector3 Quaternion::Rotate(Vector3 v) const {
    const Quaternion p{v.x, v.y, v.z, 0.0f};
    const Quaternion r = *this * p * Inverse();
    return {r.x, r.y, r.z};
}

}  // namespace engine
