/*
 * Picks a weighted index in two passes: the first sums the usable weights, the second adds up
 * their shares until they reach one random draw.
 */
#include "model/utils/RandomProbabiltyUtil.hpp"

#include <cmath>
#include <limits>

#include "engine/platform/RandomSource.hpp"

namespace quarry {

namespace {

// 2^24: a float holds every integer up to here exactly.
constexpr int kDrawSteps = 1 << 24;

/// Uniform in [0, 1] with both ends included: every step is a float exactly.
float DrawInclusiveUnit(engine::RandomSource& random) {
    return static_cast<float>(random.Range(0, kDrawSteps + 1)) / static_cast<float>(kDrawSteps);
}

}  // namespace

int RandomProbabiltyUtil::GetRandomWeightedIndex(std::span<const float> weights, engine::RandomSource& random) {
    if (weights.empty()) {
        return -1;
    }
    float sum = 0.0f;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] == std::numeric_limits<float>::infinity()) {
            return static_cast<int>(i);
        }
        // NaN fails this comparison, so it cannot spoil the sum.
        if (weights[i] >= 0.0f) {
            sum += weights[i];
        }
    }
    const float draw = DrawInclusiveUnit(random);
    float total = 0.0f;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // Without this skip, a draw of 0 would pick a leading zero weight.
        if (!(weights[i] > 0.0f)) {
            continue;
        }
        total += weights[i] / sum;
        // For weights 1, 0, 3 the running share is 0.25, then 1.0: a draw of 0.25 picks index 0,
        // 0.5 picks index 2.
        if (draw <= total) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace quarry
