#pragma once

#include <cstdint>

namespace quarry {

/// What a mined rock gives.
enum class ResourceType : std::int32_t {
    Normal = 0,
    Elixir = 1,
    Chest = 2,
    Diamond = 3,
    Cage = 4,
};

}  // namespace quarry
