#pragma once

#include <cstdint>

namespace quarry {

/// Whether a grid node can take an entity.
enum class NodeState : std::int32_t {
    Available = 0,
    Occupied = 1,
};

}  // namespace quarry
