#pragma once

#include <cstdint>

namespace engine {

/// Which part of an image a fill amount below 1 shows.
enum class ImageFillMethod : std::uint8_t {
    /// From the left edge rightwards.
    Horizontal = 0,
    /// From the bottom edge upwards.
    Vertical = 1,
    /// A sweep about the centre, clockwise from twelve o'clock.
    Radial = 2,
};

}  // namespace engine
