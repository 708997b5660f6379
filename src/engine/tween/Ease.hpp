#pragma once

#include <cstdint>

namespace engine {

/// How a tween spreads its change over a pass: the fraction of the way done at a fraction of the time.
enum class Ease : std::uint8_t {
    Linear = 0,
    InQuad = 1,
    OutQuad = 2,
    InOutCubic = 3,
    InOutQuart = 4,
    /// Overshoots the end by about 10 % and settles back.
    OutBack = 5,
    OutExpo = 6,
};

/// The ease of a value tween nobody chose one for: quick at first, slowing into the end.
/// Sequences and delayed calls run their own time linearly instead.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The eased fraction at `t` (0 at the start of a pass, 1 at its end); 0 and 1 map to themselves exactly and
/// `t` outside [0, 1] is taken as the nearer end.
[[nodiscard]] float ApplyEase(Ease ease, float t);

}  // namespace engine
