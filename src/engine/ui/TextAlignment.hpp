#pragma once

#include <cstdint>

namespace engine {

/// Where a text's lines sit in its rectangle: each line to the left, centre or right, the block of lines at the
/// top, middle or bottom.
enum class TextAlignment : std::uint8_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

}  // namespace engine
