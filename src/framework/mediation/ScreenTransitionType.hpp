#pragma once

#include <cstdint>

namespace quarry {

/// How an animated view opens.
enum class ScreenTransitionType : std::int32_t {
    None = 0,
    Disolve = 1,
    Scale = 2,
};

}  // namespace quarry
