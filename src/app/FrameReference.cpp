/*
 * Reads the two written forms of a frame, "120" and "L+30", and turns either into an absolute
 * frame once the level start is known.
 */
#include "app/FrameReference.hpp"

#include <limits>

#include "app/WholeNumber.hpp"

namespace quarry {

namespace {

constexpr std::string_view kLevelStartPrefix = "L+";
constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

}  // namespace

std::optional<FrameReference> FrameReference::Parse(std::string_view text) {
    if (text.starts_with(kLevelStartPrefix)) {
        const std::string_view offset = text.substr(kLevelStartPrefix.size());
        // A sign after "L+" would make "L+-5" a frame before the start.
        if (offset.empty() || offset.front() == '-') {
            return std::nullopt;
        }
        // An offset may be 0, since "L+0" is the start frame itself, while absolute frames begin
        // at 1.
        const std::optional<std::int64_t> value = WholeNumber::Parse(offset, 0, kLargest);
        return value ? std::optional(FromLevelStart(*value)) : std::nullopt;
    }
    const std::optional<std::int64_t> frame = WholeNumber::Parse(text, 1, kLargest);
    return frame ? std::optional(Absolute(*frame)) : std::nullopt;
}

std::string FrameReference::Expectation(std::string_view text) {
    return "expected a frame: a whole number from 1, or L+N counted from the frame the first level started in, "
           "got \"" +
           std::string(text) + "\"";
}

std::optional<std::int64_t> FrameReference::Resolve(std::optional<std::int64_t> levelStartFrame) const {
    if (!isFromLevelStart) {
        return number;
    }
    // The limit is tested by subtraction because the sum itself could overflow. With a level start
    // at 45, "L+30" gives 75; an offset above kLargest - 45 gives nothing, just as a start that
    // has not come does.
    if (!levelStartFrame || number > kLargest - *levelStartFrame) {
        return std::nullopt;
    }
    return *levelStartFrame + number;
}

std::string FrameReference::ToText() const {
    return (isFromLevelStart ? std::string(kLevelStartPrefix) : std::string()) + std::to_string(number);
}

}  // namespace quarry
