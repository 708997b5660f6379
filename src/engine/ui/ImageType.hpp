#pragma once

#include <cstdint>

namespace engine {

/// How an image lays its sprite into its rect: stretched whole, or as nine slices whose corners keep their size.
enum class ImageType : std::uint8_t { Simple = 0, Sliced = 1 };

}  // namespace engine
