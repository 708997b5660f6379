#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quarry {

/// A frame named on the command line or in a script: an absolute frame ("120", frames counted from 1 as the
/// engine's clock counts them) or a frame counted from the one in which the first level started ("L+30"; "L+0" is
/// that frame itself).
class FrameReference {
public:
    [[nodiscard]] static FrameReference Absolute(std::int64_t frame) { return {false, frame}; }
    [[nodiscard]] static FrameReference FromLevelStart(std::int64_t offset) { return {true, offset}; }

    /// Nothing for anything else, "L-5" and "0" among them.
    [[nodiscard]] static std::optional<FrameReference> Parse(std::string_view text);
    /// `expected a frame: a whole number from 1, or L+N counted from the first level start, got "TEXT"`.
    [[nodiscard]] static std::string Expectation(std::string_view text);

    [[nodiscard]] bool IsFromLevelStart() const { return isFromLevelStart; }
    /// The absolute frame, or the offset from the level start.
    [[nodiscard]] std::int64_t Number() const { return number; }
    /// The absolute frame; nothing for a frame counted from a level start that has not come yet.
    [[nodiscard]] std::optional<std::int64_t> Resolve(std::optional<std::int64_t> levelStartFrame) const;
    /// As written: "120" or "L+30".
    [[nodiscard]] std::string ToText() const;

    friend bool operator==(const FrameReference&, const FrameReference&) = default;

private:
    FrameReference(bool isFromLevelStart, std::int64_t number) : isFromLevelStart(isFromLevelStart), number(number) {}

    bool isFromLevelStart = false;
    std::int64_t number = 1;
};

}  // namespace quarry
