#pragma once

#include <span>

namespace engine {
class RandomSource;
}

namespace quarry {

/// A weighted random pick.
class RandomProbabiltyUtil {
public:
    RandomProbabiltyUtil() = delete;

    /// An index drawn with probability proportional to its weight, in single precision. The first +infinity wins
    /// without a draw; weights that are zero, negative or NaN are never picked. -1 for no weights, for no positive
    /// weight, or when rounding leaves the running share below the draw.
    [[nodiscard]] static int GetRandomWeightedIndex(std::span<const float> weights, engine::RandomSource& random);
};

}  // namespace quarry
