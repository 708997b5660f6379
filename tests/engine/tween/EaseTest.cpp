#include "engine/tween/Ease.hpp"

#include <gtest/gtest.h>

#include <array>

namespace {

struct EaseCase {
    const char* name;
    engine::Ease ease;
    float atHalf;
};

// The middle values come from the curves' formulas; both ends must be exact for every curve.
constexpr std::array kEases{
    EaseCase{"linear", engine::Ease::Linear, 0.5f},
    EaseCase{"quadratic in", engine::Ease::InQuad, 0.25f},
    EaseCase{"quadratic out", engine::Ease::OutQuad, 0.75f},
    EaseCase{"cubic in-out", engine::Ease::InOutCubic, 0.5f},
    EaseCase{"quartic in-out", engine::Ease::InOutQuart, 0.5f},
    EaseCase{"out-back: 1 + 2.70158 (t-1)^3 + 1.70158 (t-1)^2", engine::Ease::OutBack, 1.0876975f},
    EaseCase{"out-expo: 1 - 2^(-10 t)", engine::Ease::OutExpo, 0.96875f},
};

TEST(EaseTest, EachCurveStartsAtZeroPassesItsMiddleAndLandsOnOne) {
    for (const EaseCase& c : kEases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::ApplyEase(c.ease, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(engine::ApplyEase(c.ease, 0.5f), c.atHalf);
        EXPECT_EQ(engine::ApplyEase(c.ease, 1.0f), 1.0f);
    }
}

TEST(EaseTest, InOutCurvesAreSymmetricAboutTheMiddle) {
    for (const engine::Ease ease : {engine::Ease::InOutCubic, engine::Ease::InOutQuart}) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_FLOAT_EQ(engine::ApplyEase(ease, 0.25f) + engine::ApplyEase(ease, 0.75f), 1.0f);
    }
    EXPECT_FLOAT_EQ(engine::ApplyEase(engine::Ease::InOutCubic, 0.25f), 4.0f * 0.25f * 0.25f * 0.25f);
    EXPECT_FLOAT_EQ(engine::ApplyEase(engine::Ease::InOutQuart, 0.25f), 8.0f * 0.25f * 0.25f * 0.25f * 0.25f);
}

TEST(EaseTest, DefaultEaseIsQuadraticOut) {
    EXPECT_EQ(engine::kDefaultEase, engine::Ease::OutQuad);
}

}  // namespace
