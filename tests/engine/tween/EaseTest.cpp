/*
 * Checks the easing curves as plain functions and then the two ways a rotation tween can reach its
 * target angle. The curve tests call ApplyEase directly, while the rotation tests run frames of a
 * sixtieth of a second and read the transform's angles.
 */
#include "engine/tween/Ease.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "TweenFixture.hpp"
#include "engine/scene/Transform.hpp"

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
        // Compared exactly, because a tween has to land on its target. The out-expo formula alone
        // would give 1 - 2^(-10), about 0.99902, so the end of that curve cannot come from the
        // formula.
        EXPECT_EQ(engine::ApplyEase(c.ease, 1.0f), 1.0f);
    }
}

TEST(EaseTest, InOutCurvesAreSymmetricAboutTheMiddle) {
    for (const engine::Ease ease : {engine::Ease::InOutCubic, engine::Ease::InOutQuart}) {
        SCOPED_TRACE(static_cast<int>(ease));
        // Two points equally far from the middle must add up to 1, which is what makes the two
        // halves mirror each other.
        EXPECT_FLOAT_EQ(engine::ApplyEase(ease, 0.25f) + engine::ApplyEase(ease, 0.75f), 1.0f);
    }
    // The first half of the cubic curve is 4 t^3, which is 0.0625 at a quarter; the quartic 8 t^4
    // gives 0.03125.
    EXPECT_FLOAT_EQ(engine::ApplyEase(engine::Ease::InOutCubic, 0.25f), 4.0f * 0.25f * 0.25f * 0.25f);
    EXPECT_FLOAT_EQ(engine::ApplyEase(engine::Ease::InOutQuart, 0.25f), 8.0f * 0.25f * 0.25f * 0.25f * 0.25f);
}

TEST(EaseTest, DefaultEaseIsQuadraticOut) {
    EXPECT_EQ(engine::kDefaultEase, engine::Ease::OutQuad);
}

class RotationWayTest : public testing_support::TweenFixture {};

// A wheel spun to -2160 degrees in 4 s turns six times backwards; the shortest way would not turn at all.
TEST_F(RotationWayTest, FullWayRotationTurnsEveryDegreeOfTheWay) {
    auto wheel = MakeObject("Wheel");
    engine::Transform& transform = wheel->GetTransform();
    const auto spin = Tweens().LocalRotate(transform, {0, 0, -2160}, 4.0f, engine::RotationMode::FullWay);
    float turned = 0.0f;
    float last = 0.0f;
    spin->WithEase(engine::Ease::Linear).OnUpdate([&] {
        const float now = transform.LocalEulerAngles().z;
        // The remainder folds the jump at 0 and 360 degrees: a reading that goes from 0 to 351
        // counts as -9. This works because a frame turns the wheel by only 2160 / 240 = 9 degrees,
        // far below half a turn.
        turned += std::remainder(now - last, 360.0f);
        last = now;
    });
    RunFrames(10);  // 10 / 240 of the way
    // Ten frames of -9 degrees make -90, which reads as 270.
    EXPECT_NEAR(transform.LocalEulerAngles().z, 270.0f, 1e-3f);
    RunFrames(230);
    EXPECT_TRUE(spin->IsComplete());
    EXPECT_NEAR(turned, -2160.0f, 1e-2f);
}

TEST_F(RotationWayTest, ShortestRotationTurnsLessThanHalfATurnPerAxis) {
    auto dial = MakeObject("Dial");
    dial->GetTransform().SetLocalEulerAngles({0, 0, 350});
    // No rotation mode is given, so this covers the default, which goes 30 degrees forward and not
    // 330 back.
    const auto turn = Tweens().LocalRotate(dial->GetTransform(), {0, 0, 20}, 1.0f);
    turn->WithEase(engine::Ease::Linear);
    RunFrames(30);  // halfway from 350 over 360 to 380 (20)
    EXPECT_NEAR(dial->GetTransform().LocalEulerAngles().z, 5.0f, 1e-3f);
    RunFrames(30);
    EXPECT_NEAR(dial->GetTransform().LocalEulerAngles().z, 20.0f, 1e-3f);
}

}  // namespace
