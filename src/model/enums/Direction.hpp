#pragma once

#include <cstdint>

namespace quarry {

/// A neighbour's side of a grid node; the order in which an agent's neighbours are searched.
enum class Direction : std::int32_t {
    Left = 0,
    Right = 1,
    Up = 2,
    Down = 3,
};

}  // namespace quarry
