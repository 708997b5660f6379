#pragma once

#include <cstdint>

namespace quarry {

/// The trade of a station.
enum class StationType : std::int32_t {
    Production = 5,
    Science = 10,
    Food = 15,
    Art = 20,
};

}  // namespace quarry
