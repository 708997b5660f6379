#pragma once

namespace engine {

/// A width and a height in pixels.
struct PixelSize {
    int width = 0;
    int height = 0;

    friend bool operator==(PixelSize a, PixelSize b) = default;
};

}  // namespace engine
