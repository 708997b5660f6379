#pragma once

#include <cstdint>

namespace quarry {

/// A level's grid size in nodes.
struct GridSettings {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

}  // namespace quarry
