/*
 * Runs one timing check over the kinds of value a tween can drive: positions, scale, rotation,
 * alphas and plain floats. Each table entry prepares an object, starts a 1 s tween on it and
 * returns that tween with a function that reads the driven value back as a vector, so a single
 * test can compare them all at half time and at the end. Two further tests cover the default ease
 * and the moment at which the start value is read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "TweenFixture.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace {

using engine::Vector3;

// Pairs a running tween with a way to read what it drives. Single numbers travel in x with y and z
// at 0. Some readers hold a reference to the object's transform, so the object must outlive the
// probe.
struct Probe {
    std::shared_ptr<engine::Tween> tween;
    std::function<Vector3()> read;
};

// The start is what the value should be when play begins, whether the factory sets it or the
// object has it by default; it is used to work out the halfway point.
struct TargetCase {
    const char* name;
    std::function<Probe(testing_support::TweenFixture&, engine::TweenRunner&, engine::GameObject&)> make;
    Vector3 start;
    Vector3 end;
};

class TweenTargetTest : public testing_support::TweenFixture {};

// The checks do not stop the test on failure, and the caller's trace names the case, since the
// reported line is in this helper.
void ExpectNear(Vector3 value, Vector3 expected) {
    EXPECT_NEAR(value.x, expected.x, 1e-5f);
    EXPECT_NEAR(value.y, expected.y, 1e-5f);
    EXPECT_NEAR(value.z, expected.z, 1e-5f);
}

// The expected ends equal the targets given to the tweens, and each tween lasts 1 s, which the
// frame counts of the test rely on.
const TargetCase kTargets[] = {
    {"world position under a moved parent",
     [](auto& fixture, auto& tweens, engine::GameObject& object) {
         auto parent = fixture.engine.GetScene().CreateGameObject("Grid");
         parent->GetTransform().SetLocalPosition({10, 0, 0});
         // The object keeps its local position of zero under the new parent and so starts at world
         // x = 10. Reaching world {20, 0, 4} takes a local position of {10, 0, 4}, so a tween that
         // mixed up the two spaces would miss the end.
         object.SetParent(parent.get(), false);
         engine::Transform& transform = object.GetTransform();
         return Probe{tweens.Move(transform, {20, 0, 4}, 1.0f), [&transform] { return transform.Position(); }};
     },
     {10, 0, 0},
     {20, 0, 4}},
    {"local position",
     [](auto&, auto& tweens, engine::GameObject& object) {
         engine::Transform& transform = object.GetTransform();
         return Probe{tweens.LocalMove(transform, {2, 4, 6}, 1.0f), [&transform] { return transform.LocalPosition(); }};
     },
     {0, 0, 0},
     {2, 4, 6}},
    {"anchored position",
     [](auto&, auto& tweens, engine::GameObject& object) {
         auto rect = object.AddComponent<engine::RectTransform>();
         // The reader holds the component by shared pointer and widens its two coordinates to a
         // vector.
         return Probe{tweens.AnchorMove(*rect, {0, 24}, 1.0f), [rect] {
                          return Vector3{rect->AnchoredPosition().x, rect->AnchoredPosition().y, 0};
                      }};
     },
     {0, 0, 0},
     {0, 24, 0}},
    {"local scale",
     [](auto&, auto& tweens, engine::GameObject& object) {
         engine::Transform& transform = object.GetTransform();
         // Starts away from the target scale of 1; from the default scale there would be no
         // movement to measure.
         transform.SetLocalScale({0.7f, 0.7f, 0.7f});
         return Probe{tweens.Scale(transform, {1, 1, 1}, 1.0f), [&transform] { return transform.LocalScale(); }};
     },
     {0.7f, 0.7f, 0.7f},
     {1, 1, 1}},
    {"local rotation",
     [](auto&, auto& tweens, engine::GameObject& object) {
         engine::Transform& transform = object.GetTransform();
         return Probe{tweens.LocalRotate(transform, {0, 0, 90}, 1.0f),
                      [&transform] { return transform.LocalEulerAngles(); }};
     },
     {0, 0, 0},
     {0, 0, 90}},
    {"image alpha",
     [](auto&, auto& tweens, engine::GameObject& object) {
         auto image = object.AddComponent<engine::Image>();
         return Probe{tweens.Fade(*image, 0.0f, 1.0f), [image] { return Vector3{image->GetColor().a, 0, 0}; }};
     },
     {1, 0, 0},
     {0, 0, 0}},
    {"canvas group alpha",
     [](auto&, auto& tweens, engine::GameObject& object) {
         auto group = object.AddComponent<engine::CanvasGroup>();
         // Starts at 0 so that the fade to 1 has a distance to cover.
         group->SetAlpha(0.0f);
         return Probe{tweens.Fade(*group, 1.0f, 1.0f), [group] { return Vector3{group->Alpha(), 0, 0}; }};
     },
     {0, 0, 0},
     {1, 0, 0}},
    {"float through a getter and a setter",
     [](auto&, auto& tweens, engine::GameObject&) {
         // Getter, setter and reader share this float, which stays alive as long as one of them
         // does. The tween has to fetch its start of 10 through the getter.
         auto value = std::make_shared<float>(10.0f);
         auto tween = tweens.To([value] { return *value; }, [value](float v) { *value = v; }, 20.0f, 1.0f);
         return Probe{tween, [value] { return Vector3{*value, 0, 0}; }};
     },
     {10, 0, 0},
     {20, 0, 0}},
    {"float from a given start",
     [](auto&, auto& tweens, engine::GameObject&) {
         // 55 is neither the start nor the end. The tween must go from the given 0 and be at 50
         // halfway; starting from the current value would give 77.5.
         auto weight = std::make_shared<float>(55.0f);
         auto tween = tweens.Float(0.0f, 100.0f, 1.0f, [weight](float v) { *weight = v; });
         return Probe{tween, [weight] { return Vector3{*weight, 0, 0}; }};
     },
     {0, 0, 0},
     {100, 0, 0}},
};

// Plain linear interpolation without clamping; at t = 0.5 it turns 0.7 and 1 into 0.85.
Vector3 Between(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

TEST_F(TweenTargetTest, EachTargetIsHalfwayAtHalfTimeAndExactlyAtItsEndWhenComplete) {
    for (const TargetCase& c : kTargets) {
        SCOPED_TRACE(c.name);
        auto object = MakeObject();
        const Probe probe = c.make(*this, Tweens(), *object);
        // Halfway in time is halfway in value only on a linear curve, so the ease is set before
        // the first frame.
        probe.tween->WithEase(engine::Ease::Linear);
        RunFrames(30);
        ExpectNear(probe.read(), Between(c.start, c.end, 0.5f));
        // Frame 59 of 60, where the tween must still be unfinished; the next single frame
        // completes it.
        RunFrames(29);
        EXPECT_FALSE(probe.tween->IsComplete());
        RunFrames(1);
        EXPECT_TRUE(probe.tween->IsComplete());
        ExpectNear(probe.read(), c.end);
    }
}

TEST_F(TweenTargetTest, WithoutAChosenEaseATweenFollowsTheDefaultCurve) {
    auto object = MakeObject();
    engine::Transform& transform = object->GetTransform();
    (void)Tweens().LocalMove(transform, {8, 0, 0}, 1.0f);
    RunFrames(30);
    // The expected value is computed from the default ease itself, so choosing another default
    // does not break the test.
    EXPECT_NEAR(transform.LocalPosition().x, 8.0f * engine::ApplyEase(engine::kDefaultEase, 0.5f), 1e-5f);
}

TEST_F(TweenTargetTest, StartIsReadWhenTheDelayEndsNotWhenTheTweenIsMade) {
    auto object = MakeObject();
    engine::Transform& transform = object->GetTransform();
    // The returned handle is dropped at the end of this statement and the tween has to play on
    // without it.
    Tweens().LocalMove(transform, {10, 0, 0}, 1.0f)->WithEase(engine::Ease::Linear).WithDelay(0.5f);
    // 0.25 s, halfway through the delay.
    RunFrames(15);
    transform.SetLocalPosition({4, 0, 0});  // placed while the tween waits
    RunFrames(45);                          // half of the move after the delay
    // From 4 to 10, half the way is 4 + 6 * 0.5 = 7. Had the start been read when the tween was
    // made, the result would be 5.
    EXPECT_NEAR(transform.LocalPosition().x, 7.0f, 1e-4f);
}

}  // namespace
