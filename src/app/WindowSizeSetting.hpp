#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/sdl/PixelSize.hpp"

namespace quarry {

/// The --window setting: the window's width and height in pixels as WIDTHxHEIGHT, such as "540x960", each a whole
/// number from 1 to `kLargestSide`.
class WindowSizeSetting {
public:
    static constexpr std::int64_t kLargestSide = 16384;

    /// Nothing for a text of another form or a side out of range.
    [[nodiscard]] static std::optional<engine::PixelSize> Parse(std::string_view text);
    /// What a refused setting should have been, quoting it.
    [[nodiscard]] static std::string Expectation(std::string_view text);
};

}  // namespace quarry
