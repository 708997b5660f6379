#pragma once

#include "engine/math/Vector2.hpp"

namespace engine {

/// An axis-aligned rectangle from its lower left corner `min` to its upper right corner `max`.
struct Rect {
    Vector2 min{};
    Vector2 max{};

    friend bool operator==(const Rect& a, const Rect& b) = default;

    [[nodiscard]] Vector2 Size() const { return {max.x - min.x, max.y - min.y}; }
    [[nodiscard]] Vector2 Center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
};

}  // namespace engine
