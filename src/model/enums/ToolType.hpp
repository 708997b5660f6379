#pragma once

#include <cstdint>

namespace quarry {

/// The tool a station worker figure holds.
enum class ToolType : std::int32_t {
    None = 0,
    Branch = 1,
    IronAge_Brush = 2,
    Hammer = 3,
    Nail = 4,
    AncientEgypt_Brush = 5,
    Mummy = 6,
    Notebook = 7,
    Palette = 8,
    Pen = 9,
    Sickle = 10,
};

}  // namespace quarry
