/*
 * A pair of floats, zero by default, compared exactly without tolerance.
 */
#pragma once

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(Vector2 a, Vector2 b) = default;
};

}  // namespace engine
