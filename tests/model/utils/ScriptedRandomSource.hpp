/*
 * A random source for tests that replays a scripted queue of fractions, so the outcome of each
 * draw is known beforehand. NextFloat and Range take from the same queue and raise the same count.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "engine/platform/RandomSource.hpp"

namespace quarry::test {

/// Plays back draws given as fractions of the requested span: 0 is its first value, 1 its last.
class ScriptedRandomSource : public engine::RandomSource {
public:
    ScriptedRandomSource(std::initializer_list<double> fractions) : RandomSource(0), fractions(fractions) {}

    float NextFloat() override { return static_cast<float>(Next()); }

    int Range(int minInclusive, int maxExclusive) override {
        // Computed in double so the subtraction cannot overflow. Range(0, 3) has last value 2, so
        // 0.5 gives 1.
        const double last = static_cast<double>(maxExclusive) - 1.0;
        return minInclusive + static_cast<int>(std::lround(Next() * (last - minInclusive)));
    }

    [[nodiscard]] int DrawCount() const { return draws; }

private:
    double Next() {
        ++draws;
        if (fractions.empty()) {
            // Marks the test as failed but lets it run on with 0.
            ADD_FAILURE() << "more draws than scripted";
            return 0.0;
        }
        const double fraction = fractions.front();
        fractions.pop_front();
        return fraction;
    }

    std::deque<double> fractions;
    int draws = 0;
};

}  // namespace quarry::test
