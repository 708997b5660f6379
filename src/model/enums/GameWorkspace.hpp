#pragma once

#include <cstdint>

namespace quarry {

/// Which content-server workspace the game talks to.
enum class GameWorkspace : std::int32_t {
    Development = 0,
    Production = 1,
};

}  // namespace quarry
