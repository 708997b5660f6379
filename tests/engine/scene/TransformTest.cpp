/*
 * Checks how a child's world placement follows from its parent's position, rotation and scale, and
 * what a change of parent keeps. The fixture gives each transform test a fresh engine with one
 * parent and one child. The last test sets up its own engine to show that an exception in one
 * component's Update is logged while the frame runs on.
 */
#include <gtest/gtest.h>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"

namespace {

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
    // Rotations bring rounding errors, so exact equality would be too strict.
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public testing::Test {
protected:
    engine::Engine engine;
    std::shared_ptr<engine::GameObject> parent = engine.GetScene().CreateGameObject("parent");
    std::shared_ptr<engine::GameObject> child = parent->CreateChild("child");
};

}  // namespace

TEST_F(TransformTest, WorldAndLocalPointsRoundTripThroughRotationAndScale) {
    parent->GetTransform().SetLocalPosition({10, 0, 5});
    parent->GetTransform().SetLocalEulerAngles({0, 90, 0});
    parent->GetTransform().SetLocalScale({2, 2, 2});
    child->GetTransform().SetLocalPosition({1, 0, 0});

    // A quarter turn about Y sends +X to -Z; the scale doubles the offset.
    ExpectNear(child->GetTransform().Position(), {10, 0, 3});
    ExpectNear(parent->GetTransform().InverseTransformPoint({10, 0, 3}), {1, 0, 0});
    // The turn leaves Y alone, so the offset of 1 is only doubled: 0 + 2 = 2.
    ExpectNear(parent->GetTransform().TransformPoint({0, 1, 0}), {10, 2, 5});
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    const engine::Vector3 angles{30, 45, 60};
    child->GetTransform().SetLocalEulerAngles(angles);
    ExpectNear(child->GetTransform().LocalEulerAngles(), angles);
}

TEST_F(TransformTest, ReparentingKeepsWorldPlacementOrLocalPlacement) {
    parent->GetTransform().SetLocalPosition({5, 0, 0});
    auto other = engine.GetScene().CreateGameObject("other");
    other->GetTransform().SetLocalPosition({0, 0, 7});
    child->GetTransform().SetLocalPosition({1, 0, 0});

    // Keeps the world place: 5 + 1 = 6 on X, and under a parent at Z 7 the local Z becomes 0 - 7 =
    // -7.
    child->SetParent(other.get(), true);
    ExpectNear(child->GetTransform().Position(), {6, 0, 0});
    ExpectNear(child->GetTransform().LocalPosition(), {6, 0, -7});

    // Keeps the local place instead, so the world X becomes 5 + 6 = 11.
    child->SetParent(parent.get(), false);
    ExpectNear(child->GetTransform().LocalPosition(), {6, 0, -7});
    ExpectNear(child->GetTransform().Position(), {11, 0, -7});
    EXPECT_EQ(parent->GetChildren().back(), child.get());
    EXPECT_TRUE(other->GetChildren().empty());
}

namespace {

class Thrower : public engine::Component {
protected:
    void Update() override { throw std::runtime_error("bad update"); }
};

class Counter : public engine::Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

}  // namespace

TEST(ExceptionContainmentTest, AThrowingHookIsLoggedWithItsTypeAndTheFrameGoesOn) {
    engine::CaptureLogSink log;
    engine::Engine engine;
    auto object = engine.GetScene().CreateGameObject("o");
    object->AddComponent<Thrower>();
    // Added after the thrower to the same object, so its count shows that the exception did not
    // end the object's updates.
    auto counter = object->AddComponent<Counter>();
    engine.RunFrame(1.0f / 60);
    engine.RunFrame(1.0f / 60);
    EXPECT_EQ(counter->updates, 2);
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Error, "Thrower => Exception: bad update"));
    // One error for each of the two frames: the throwing component is not switched off after its
    // first failure.
    EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 2u);
}
