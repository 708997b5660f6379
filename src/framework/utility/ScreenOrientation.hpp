#pragma once

#include <cstdint>

namespace quarry {

/// Which way up the screen is held.
enum class ScreenOrientation : std::uint8_t {
    Portrait = 0,
    PortraitUpsideDown = 1,
    LandscapeLeft = 2,
    LandscapeRight = 3,
};

}  // namespace quarry
