/*
 * Checks an orthographic camera's mapping between world, screen and ground, along with the choice
 * of the main camera and the refusal of bad sizes. The fixture tilts and turns the camera, so that
 * a mix-up of axes changes the results. Most expected points are built from the camera's own
 * Forward, Up and Right, which makes their screen positions simple numbers. The display size, or
 * an aspect set by hand, decides how wide the view is.
 */
#include "engine/camera/Camera.hpp"

#include <gtest/gtest.h>

#include "engine/camera/Display.hpp"
#include "engine/camera/Plane.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"

namespace {

using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

/// A camera above and behind the mine, looking down at 50 degrees and turned 30 degrees about the vertical,
/// showing 8 units from its centre to the top of the 1080 x 1920 display.
class CameraTest : public testing::Test {
public:
    CameraTest() {
        cameraObject->GetTransform().SetLocalPosition({3, 12, -9});
        cameraObject->GetTransform().SetLocalEulerAngles({50, 30, 0});
        camera->SetOrthographicSize(8);
    }

    [[nodiscard]] Vector3 Forward() const { return cameraObject->GetTransform().Rotation().Rotate({0, 0, 1}); }
    [[nodiscard]] Vector3 Up() const { return cameraObject->GetTransform().Rotation().Rotate({0, 1, 0}); }
    [[nodiscard]] Vector3 Right() const { return cameraObject->GetTransform().Rotation().Rotate({1, 0, 0}); }

    /// world -> screen -> ray -> ground.
    void ExpectGroundRoundTrip(Vector3 ground) {
        // x and y are pixels and z is the depth in front of the camera. Just x and y go into the
        // ray, so the depth has to be found again by the hit.
        const Vector3 screen = camera->WorldToScreenPoint(ground);
        const auto hit = engine::Plane::Ground().Raycast(camera->ScreenPointToRay({screen.x, screen.y}));
        ASSERT_TRUE(hit);
        EXPECT_TRUE(hit->isInFront);
        ExpectNear(hit->point, ground, 1e-4f);
        // The distance along the ray equals the screen depth, so rays start level with the camera
        // and not at the ground or at some near distance.
        EXPECT_NEAR(hit->distance, screen.z, 1e-3f);
    }

    engine::Engine engine;
    std::shared_ptr<engine::GameObject> cameraObject = engine.GetScene().CreateGameObject("Main Camera");
    std::shared_ptr<engine::Camera> camera = cameraObject->AddComponent<engine::Camera>();
};

TEST_F(CameraTest, GroundPointsComeBackFromTheirScreenPoints) {
    for (const Vector3 ground : {Vector3{0, 0, 0}, Vector3{2, 0, 3}, Vector3{-4.5f, 0, 7.25f}, Vector3{12, 0, 20}}) {
        SCOPED_TRACE(testing::Message() << ground.x << ", " << ground.z);
        ExpectGroundRoundTrip(ground);
    }
}

TEST_F(CameraTest, TheViewSpansTheSizeUpAndTheSizeTimesTheAspectAcross) {
    // A point 10 units straight ahead, so it should land in the middle of the screen with depth
    // 10.
    const Vector3 centre = cameraObject->GetTransform().Position() + Forward() * 10.0f;
    EXPECT_FLOAT_EQ(camera->Aspect(), 1080.0f / 1920.0f);

    ExpectNear(camera->WorldToScreenPoint(centre), {540, 960, 10}, 1e-3f);
    // Screen y grows upwards: 8 units up is the top edge, at 1920.
    ExpectNear(camera->WorldToScreenPoint(centre + Up() * 8.0f), {540, 1920, 10}, 1e-3f);
    // Half the width is 8 * 1080 / 1920 = 4.5 units, so 4.5 to the left is the left edge, x = 0.
    ExpectNear(camera->WorldToScreenPoint(centre - Right() * (8.0f * 1080 / 1920)), {0, 960, 10}, 1e-3f);
}

TEST_F(CameraTest, AChangeOfPixelSizeReshapesTheViewUnlessTheAspectIsSet) {
    const Vector3 centre = cameraObject->GetTransform().Position() + Forward() * 10.0f;
    engine.GetDisplay().SetPixelSize(1920, 1080);

    EXPECT_EQ(camera->PixelWidth(), 1920);
    EXPECT_FLOAT_EQ(camera->Aspect(), 1920.0f / 1080.0f);
    // The height shown stays 8 units each way while half the width grows to 8 * 1920 / 1080, about
    // 14.2.
    ExpectNear(camera->WorldToScreenPoint(centre + Right() * (8.0f * 1920 / 1080)), {1920, 540, 10}, 1e-3f);
    ExpectGroundRoundTrip({2, 0, 3});

    camera->SetAspect(1.0f);
    // With the aspect set to 1, just 8 units to the right already reach x = 1920: the view is
    // fitted to the full display whatever its shape. ResetAspect makes it follow the display
    // again.
    ExpectNear(camera->WorldToScreenPoint(centre + Right() * 8.0f), {1920, 540, 10}, 1e-3f);
    ExpectGroundRoundTrip({2, 0, 3});
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->Aspect(), 1920.0f / 1080.0f);
}

TEST_F(CameraTest, ARayParallelToTheGroundMeetsNothingAndOneGoingUpMeetsItBehind) {
    // With no tilt the view direction is level at height 12, so its ray never meets the ground and
    // the result is empty.
    cameraObject->GetTransform().SetLocalEulerAngles({0, 30, 0});
    EXPECT_FALSE(engine::Plane::Ground().Raycast(camera->ScreenPointToRay({540, 960})));

    // Tilted 20 degrees up, the central ray climbs about 0.342 per unit from height 12. Its line
    // meets the ground some 35 units behind the start, hence the negative distance.
    cameraObject->GetTransform().SetLocalEulerAngles({-20, 30, 0});
    const auto behind = engine::Plane::Ground().Raycast(camera->ScreenPointToRay({540, 960}));
    ASSERT_TRUE(behind);
    EXPECT_FALSE(behind->isInFront);
    EXPECT_LT(behind->distance, 0.0f);
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneThatMayBeMain) {
    const auto second = engine.GetScene().CreateGameObject("UI Camera")->AddComponent<engine::Camera>();
    // Both cameras are enabled here, and the one made first is chosen.
    EXPECT_EQ(engine.GetDisplay().MainCamera(), camera.get());

    camera->SetMain(false);
    EXPECT_EQ(engine.GetDisplay().MainCamera(), second.get());

    second->SetEnabled(false);
    // The first camera is enabled but may not be main, and the second may be but is disabled. With
    // no candidate left the result is null, so callers must check it.
    EXPECT_EQ(engine.GetDisplay().MainCamera(), nullptr);
}

TEST_F(CameraTest, BadSizesAreRefused) {
    camera->SetOrthographicSize(0);
    camera->SetAspect(-1);
    engine.GetDisplay().SetPixelSize(0, 100);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 8);
    EXPECT_FLOAT_EQ(camera->Aspect(), 1080.0f / 1920.0f);
    // The height of 100 would be valid by itself, but it is dropped together with the zero width:
    // a size is taken whole or not at all.
    EXPECT_EQ(camera->PixelHeight(), 1920);
}

}  // namespace
