#pragma once

#include <cstdint>

namespace quarry {

/// The kinds of entity on the grid; entity kinds, saved-record controllers and list models are keyed by it.
enum class EntityType : std::int32_t {
    None = 0,
    Station = 1,
    Resource = 2,
    Agent = 3,
    Environment = 4,
    Gate = 5,
    Forge = 6,
};

}  // namespace quarry
