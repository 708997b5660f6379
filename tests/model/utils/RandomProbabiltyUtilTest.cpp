/*
 * Tests for GetRandomWeightedIndex, which turns a list of weights and one random draw into an
 * index, or -1 when none is picked. Scripted draws pin down the exact boundaries, the infinity and
 * empty cases must not draw at all, and a seeded run checks the resulting proportions.
 */
#include "model/utils/RandomProbabiltyUtil.hpp"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

#include "model/utils/ScriptedRandomSource.hpp"

namespace {

using quarry::RandomProbabiltyUtil;
using quarry::test::ScriptedRandomSource;

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(RandomProbabiltyUtilTest, PicksTheFirstIndexWhoseRunningShareReachesTheDraw) {
    struct Case {
        const char* name;
        std::vector<float> weights;
        double draw;
        int expected;
    };
    // Weights 3 and 1 give running shares of 0.75 and 1, so a draw of 0.75 picks index 0 and 0.76
    // picks index 1. With -5, 1, 1 the negative weight counts as zero and the shares are 0, 0.5
    // and 1, so 0.5 picks index 1 and 0.6 index 2.
    const std::array kCases{
        Case{"draw 0 takes the first positive weight", {1.0f, 1.0f}, 0.0, 0},
        Case{"draw 1 takes the last positive weight", {1.0f, 1.0f}, 1.0, 1},
        Case{"a draw on a share's end stays in it", {3.0f, 1.0f}, 0.75, 0},
        Case{"a draw past a share's end moves on", {3.0f, 1.0f}, 0.76, 1},
        Case{"a zero weight is skipped even at draw 0", {0.0f, 1.0f}, 0.0, 1},
        Case{"a zero weight is skipped at draw 1", {1.0f, 0.0f}, 1.0, 0},
        Case{"negative weights count for nothing", {-5.0f, 1.0f, 1.0f}, 0.5, 1},
        Case{"negative weights do not shrink the sum", {-5.0f, 1.0f, 1.0f}, 0.6, 2},
        Case{"NaN counts for nothing", {kNaN, 1.0f}, 1.0, 1},
        Case{"negative infinity counts for nothing", {-kInfinity, 2.0f}, 0.3, 1},
        Case{"all weights zero", {0.0f, 0.0f}, 0.5, -1},
        Case{"all weights zero at draw 0", {0.0f, 0.0f}, 0.0, -1},
        Case{"only NaN", {kNaN}, 0.0, -1},
        // Three shares of 1/3 add up to just below 1 in single precision.
        Case{"single-precision shares fall short of draw 1", {0.1f, 0.1f, 0.1f}, 1.0, -1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ScriptedRandomSource random{c.draw};
        EXPECT_EQ(RandomProbabiltyUtil::GetRandomWeightedIndex(c.weights, random), c.expected);
        // Holds for the rows that give -1 as well: a non-empty list without positive infinity uses
        // up one draw even if no weight counts.
        EXPECT_EQ(random.DrawCount(), 1);
    }
}

TEST(RandomProbabiltyUtilTest, FirstPositiveInfinityWinsWithoutADraw) {
    struct Case {
        const char* name;
        std::vector<float> weights;
        int expected;
    };
    // An infinite weight would make the shares meaningless, as infinity divided by infinity is
    // NaN, so it is settled by position: 0, infinity, infinity gives index 1.
    const std::array kCases{
        Case{"after a finite weight", {1.0f, kInfinity}, 1},
        Case{"before a finite weight", {kInfinity, 1.0f}, 0},
        Case{"the first of two", {0.0f, kInfinity, kInfinity}, 1},
        Case{"after NaN and negative infinity", {kNaN, -kInfinity, kInfinity}, 2},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Left empty on purpose, so that a draw would report a failure by itself.
        ScriptedRandomSource random{};
        EXPECT_EQ(RandomProbabiltyUtil::GetRandomWeightedIndex(c.weights, random), c.expected);
        EXPECT_EQ(random.DrawCount(), 0);
    }
}

TEST(RandomProbabiltyUtilTest, NoWeightsGiveMinusOneWithoutADraw) {
    ScriptedRandomSource random{};
    // An empty list gives the same -1 as a list of zeros, but leaves the random source untouched.
    EXPECT_EQ(RandomProbabiltyUtil::GetRandomWeightedIndex({}, random), -1);
    EXPECT_EQ(random.DrawCount(), 0);
}

TEST(RandomProbabiltyUtilTest, SeededDrawsFollowTheWeights) {
    // The fixed seed repeats the same sequence on each run, so the test cannot fail now and then
    // by chance.
    engine::RandomSource random(7);
    const std::array weights{1.0f, 0.0f, 3.0f};
    std::array<int, 3> picks{};
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        const int index = RandomProbabiltyUtil::GetRandomWeightedIndex(weights, random);
        // Must stop the test before the cast below, which would turn -1 into a huge index outside
        // `picks`.
        ASSERT_GE(index, 0);
        ++picks[static_cast<std::size_t>(index)];
    }
    EXPECT_EQ(picks[1], 0);
    // The expected share is 3 / (1 + 3). Over 4000 draws its standard error is about 0.007, so
    // 0.03 leaves more than four of them.
    EXPECT_NEAR(picks[2] / static_cast<double>(kDraws), 0.75, 0.03);
}

}  // namespace
