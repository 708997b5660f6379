/*
 * Every draw advances one generator, so with a given seed the order of calls decides what each one
 * returns.
 */
#include "engine/platform/RandomSource.hpp"

namespace engine {

RandomSource::RandomSource() : generator(std::random_device{}()) {}

RandomSource::RandomSource(std::uint64_t seed) : generator(seed) {}

float RandomSource::NextFloat() {
    // 24 random bits give every float of [0, 1) on an even grid.
    return static_cast<float>(generator() >> 40) / 16777216.0f;
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // This distribution includes both ends, hence the minus 1. The check above keeps the upper end
    // from falling below the lower one or overflowing.
    std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
    return distribution(generator);
}

std::uint64_t RandomSource::NextBits() {
    return generator();
}

}  // namespace engine
