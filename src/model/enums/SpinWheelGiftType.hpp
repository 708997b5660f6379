#pragma once

#include <cstdint>

namespace quarry {

/// What a spin-wheel gift gives.
enum class SpinWheelGiftType : std::int32_t {
    TimeSkip = 0,
    Diamond = 1,
    Agent = 2,
};

}  // namespace quarry
