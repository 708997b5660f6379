/*
 * Reads a window size by cutting the text at the first 'x' and passing both halves to
 * `WholeNumber`, which checks form and range.
 */
#include "app/WindowSizeSetting.hpp"

#include "app/WholeNumber.hpp"

namespace quarry {

std::optional<engine::PixelSize> WindowSizeSetting::Parse(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) {
        return std::nullopt;
    }
    // "1x2x3" leaves "2x3" for the height, which is refused, as is the empty half of "540x".
    const std::optional<std::int64_t> width = WholeNumber::Parse(text.substr(0, cross), 1, kLargestSide);
    const std::optional<std::int64_t> height = WholeNumber::Parse(text.substr(cross + 1), 1, kLargestSide);
    if (!width || !height) {
        return std::nullopt;
    }
    // Both sides are at most `kLargestSide`, so they fit an int.
    return engine::PixelSize{static_cast<int>(*width), static_cast<int>(*height)};
}

std::string WindowSizeSetting::Expectation(std::string_view text) {
    return "expected WIDTHxHEIGHT in pixels, each a whole number from 1 to " + std::to_string(kLargestSide) +
           ", such as 540x960, got \"" + std::string(text) + "\"";
}

}  // namespace quarry
