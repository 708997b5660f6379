/*
 * Three floats with the arithmetic that the matrix and quaternion code builds on.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vector3 operator*(float s, Vector3 a) { return a * s; }
    // Exact, without tolerance: values that differ by rounding are unequal, and a vector holding
    // NaN does not even equal itself.
    friend bool operator==(Vector3 a, Vector3 b) = default;

    [[nodiscard]] float Length() const { return std::sqrt(x * x + y * y + z * z); }
    [[nodiscard]] static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
};

}  // namespace engine
