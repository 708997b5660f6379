#pragma once

#include <cstdint>
#include <random>

#include "engine/scene/Object.hpp"

namespace engine {

/// The game's random draws. Seeded, every draw of a run repeats. An object, so that models can be given it.
class RandomSource : public Object {
public:
    /// Seeded from the operating system's entropy.
    RandomSource();
    explicit RandomSource(std::uint64_t seed);

    /// A float in [0, 1).
    [[nodiscard]] virtual float NextFloat();
    /// An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    [[nodiscard]] virtual int Range(int minInclusive, int maxExclusive);
    [[nodiscard]] std::uint64_t NextBits();

private:
    std::mt19937_64 generator;
};

}  // namespace engine
