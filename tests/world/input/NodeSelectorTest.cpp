/*
 * Drives the node selector with scripted pointer events and checks what its mediator passes on to
 * the grid's drag signals. The fixture wires camera, mediator, view and input; a test then
 * schedules events by frame number, runs frames and compares the recorded starts, drags and
 * releases. Whether something is selected decides if drags and releases get through, and the
 * camera's pitch decides if a pointer ray meets the ground. An event has to be scheduled before
 * its frame runs. Further tests cover fitting the camera size to the screen's shape and spinning
 * an object about its own axes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "engine/camera/Camera.hpp"
#include "engine/input/ScriptedInputSource.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/scene/GameObject.hpp"
#include "model/runtime/AgentBubbleRuntimeVO.hpp"
#include "toolkit/ScopedConnection.hpp"
#include "world/input/AutoRotate.hpp"
#include "world/input/CameraSizeFitter.hpp"
#include "world/input/NodeSelectorMediator.hpp"
#include "world/input/NodeSelectorView.hpp"
#include "world/support/WorldFixture.hpp"

namespace quarry {
namespace {

using testing_world::kFrame;

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

/// The game's camera (orthographic, size 8, tilted 50 degrees down toward the middle of a 6 x 9 level), the node
/// selector with its mediator, scripted input, and what reaches the grid's drag signals.
class NodeSelectorTest : public testing_world::WorldFixture {
protected:
    NodeSelectorTest() {
        camera->SetOrthographicSize(8.0f);
        AimCamera(50.0f);
        // Bound before the view is added, so the mapping is in place whenever the view asks for
        // its mediator.
        Mediation().Bind<NodeSelectorView>().To<NodeSelectorMediator>();
        selector = root->GetGameObject().CreateChild("NodeSelector")->AddComponent<NodeSelectorView>();
        selector->SetMainCamera(camera);
        engine.GetInput().SetSource(script);
        listening.emplace_back(gridSignals->StartNodeSelector.AddListener(
            [this](const engine::Vector3& point) { starts.push_back(point); }));
        listening.emplace_back(gridSignals->DraggingSelectedEntity.AddListener(
            [this](const engine::Vector3& point) { drags.push_back(point); }));
        listening.emplace_back(gridSignals->SelectedEntityReleased.AddListener([this] { ++releases; }));
    }

    /// Looks along +z, pitched down by `degrees`, at the middle of a 6 x 9 level from 20 units away.
    void AimCamera(float degrees) {
        engine::Transform& transform = camera->GetTransform();
        transform.SetLocalEulerAngles({degrees, 0.0f, 0.0f});
        const engine::Vector3 forward = transform.Rotation().Rotate({0.0f, 0.0f, 1.0f});
        // Nodes run from 0 to 5 in x and from 0 to 8 in z, so the middle is (2.5, 0, 4). Backing
        // off along the view direction keeps that point at the centre of the screen for any pitch;
        // at 50 degrees the camera stands about 15.3 units up (20 * sin 50).
        transform.SetLocalPosition(engine::Vector3{2.5f, 0.0f, 4.0f} - forward * 20.0f);
    }
    [[nodiscard]] engine::Vector2 ScreenOf(engine::Vector3 ground) const {
        const engine::Vector3 screen = camera->WorldToScreenPoint(ground);
        return {screen.x, screen.y};
    }
    // Any non-null entity counts as a selection here, so the bubble object is left just as it is
    // constructed.
    void SelectSomething() { selection->SelectableEntityRuntimeVO = std::make_shared<AgentBubbleRuntimeVO>(); }
    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            engine.RunFrame(kFrame);
        }
    }
    /// A press at the ground point in the next frame, held for three frames, let go in the fifth.
    void PressHoldAndRelease(engine::Vector3 ground) {
        const engine::Vector2 at = ScreenOf(ground);
        // The script goes by absolute frame numbers, so they are counted on from the clock. From
        // frame 0 the press falls in frame 1 and the release in frame 5, which leaves frames 2, 3
        // and 4 for drags; the sixth frame would show anything sent too late.
        const std::int64_t next = engine.GetClock().FrameCount() + 1;
        script->At(next, engine::InputEvent::Press(at));
        script->At(next + 4, engine::InputEvent::Release(at));
        RunFrames(6);
    }

    // Default member initializers run before the constructor's body, which already needs this
    // camera and the script below.
    std::shared_ptr<engine::Camera> camera =
        engine.GetScene().CreateGameObject("Main Camera")->AddComponent<engine::Camera>();
    std::shared_ptr<engine::ScriptedInputSource> script =
        std::make_shared<engine::ScriptedInputSource>(engine.GetClock());
    std::shared_ptr<NodeSelectorView> selector;
    std::vector<toolkit::ScopedConnection> listening;
    std::vector<engine::Vector3> starts;
    std::vector<engine::Vector3> drags;
    int releases = 0;
};

TEST_F(NodeSelectorTest, PressDragsAndReleaseWhileSelected) {
    SelectSomething();
    PressHoldAndRelease({2.0f, 0.0f, 3.0f});

    ASSERT_EQ(starts.size(), 1U);
    ExpectNear(starts[0], {2.0f, 0.0f, 3.0f}, 1e-4f);
    ASSERT_EQ(drags.size(), 3U) << "neither the press frame nor the release frame drags";
    // Drag points arrive half a unit off the pressed point, from (2, 3) to (1.5, 3.5) in x and z,
    // while the start above reports the point itself.
    for (const engine::Vector3& drag : drags) {
        ExpectNear(drag, {1.5f, 0.0f, 3.5f}, 1e-4f);
    }
    EXPECT_EQ(releases, 1);
}

TEST_F(NodeSelectorTest, WithoutSelectionOnlyThePressPassesOn) {
    PressHoldAndRelease({2.0f, 0.0f, 3.0f});
    EXPECT_EQ(starts.size(), 1U);
    EXPECT_TRUE(drags.empty());
    EXPECT_EQ(releases, 0);
}

// At a pitch of 0 the view runs parallel to the ground, so the pointer's ray gives no hit for the
// press or for the held frames. The release needs no hit point, so whoever listens must cope with
// a release that had no start.
TEST_F(NodeSelectorTest, PressOffThePlaneStartsNothingButItsReleaseStillReleases) {
    SelectSomething();
    AimCamera(0.0f);
    PressHoldAndRelease({2.0f, 0.0f, 3.0f});
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(drags.empty());
    EXPECT_EQ(releases, 1);
}

// Press in frame 1, a drag in frame 2, focus lost in frame 3: the loss stands in for the release
// that never comes, and frames 4 and 5 add neither a drag nor a second release.
TEST_F(NodeSelectorTest, LosingFocusWhileHeldReleases) {
    SelectSomething();
    script->At(1, engine::InputEvent::Press(ScreenOf({1.0f, 0.0f, 1.0f})));
    script->At(3, engine::InputEvent::LoseFocus());
    RunFrames(5);
    EXPECT_EQ(drags.size(), 1U);
    EXPECT_EQ(releases, 1);
}

TEST_F(NodeSelectorTest, RemovedMediatorPassesNothingOn) {
    SelectSomething();
    // One frame runs with the mediator still registered, so the test covers removal from a running
    // selector and not one that never started.
    engine.RunFrame(kFrame);
    selector->RemoveRegistration();
    PressHoldAndRelease({2.0f, 0.0f, 3.0f});
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(drags.empty());
    EXPECT_EQ(releases, 0);
}

// Six frames with a press and a release among them leave a single error line, so the missing
// camera must not be reported per frame.
TEST_F(NodeSelectorTest, SelectorWithoutCameraLogsOnceAndRaisesNothing) {
    selector->SetMainCamera(nullptr);
    PressHoldAndRelease({2.0f, 0.0f, 3.0f});
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(ErrorLines("NodeSelectorView"), 1U);
}

TEST_F(NodeSelectorTest, RayThroughTheScreenPointOfAGroundPointHitsIt) {
    const std::vector<engine::Vector3> points{{0.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 8.0f}, {2.5f, 0.0f, 4.0f}};
    for (std::size_t index = 0; index < points.size(); ++index) {
        SCOPED_TRACE(index);
        // Each pass runs exactly one frame, so the event for index 0 belongs to frame 1, for index
        // 1 to frame 2, and so on. An extra frame in the loop would put the moves out of step.
        script->At(static_cast<std::int64_t>(index) + 1, engine::InputEvent::Move(ScreenOf(points[index])));
        engine.RunFrame(kFrame);
        const std::optional<engine::Vector3> hit = selector->GetHitPoint({});
        ASSERT_TRUE(hit.has_value());
        ExpectNear(*hit, points[index], 1e-4f);
    }
}

TEST_F(NodeSelectorTest, RayFromBelowTheGroundMissesIt) {
    // The camera keeps its downward pitch but now sits below y = 0, so its rays lead away from the
    // ground and would meet the plane only at a negative distance.
    camera->GetTransform().SetLocalPosition({2.5f, -5.0f, -5.0f});
    EXPECT_FALSE(selector->GetHitPoint({}).has_value()) << "the plane lies behind the camera";
}

TEST(CameraSizeFitterTest, NarrowScreensWidenTheView) {
    struct Case {
        int width;
        int height;
        std::optional<float> size;
    };
    // The size grows with height over width, and 1080 x 1920 gives 8: 2340 / 1920 * 8 = 9.75. A
    // relatively wider screen such as 1080 x 1800 needs no fit, and a zero width or height gives
    // no size instead of a division by zero.
    const Case cases[] = {
        {1080, 1920, 8.0f},      {1080, 2340, 9.75f},     {1080, 1800, std::nullopt},
        {1080, 0, std::nullopt}, {0, 1920, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const std::optional<float> size = CameraSizeFitter::FittedSize(c.width, c.height);
        ASSERT_EQ(size.has_value(), c.size.has_value());
        if (size) {
            EXPECT_NEAR(*size, *c.size, 1e-4f);
            EXPECT_TRUE(std::isfinite(*size));
        }
    }
}

TEST_F(NodeSelectorTest, FitterFitsOnceAsItStarts) {
    engine.GetDisplay().SetPixelSize(1080, 2340);
    camera->GetGameObject().AddComponent<CameraSizeFitter>();
    engine.RunFrame(kFrame);
    EXPECT_NEAR(camera->OrthographicSize(), 9.75f, 1e-4f);

    // A second fit would bring the size back to 8, so 9.75 shows that later display changes are
    // ignored.
    engine.GetDisplay().SetPixelSize(1080, 1920);
    RunFrames(2);
    EXPECT_NEAR(camera->OrthographicSize(), 9.75f, 1e-4f) << "no second fit";
}

TEST_F(NodeSelectorTest, FitterWithoutCameraLeavesItAtZero) {
    const auto fitter = root->GetGameObject().AddComponent<CameraSizeFitter>();
    EXPECT_EQ(fitter->AdjustCameraSize(), 0.0f);
    EXPECT_EQ(ErrorLines("CameraSizeFitter"), 1U);
}

TEST_F(NodeSelectorTest, AutoRotateTurnsAboutTheObjectsOwnAxes) {
    const std::shared_ptr<engine::GameObject> parent = engine.GetScene().CreateGameObject("Tilted");
    parent->GetTransform().SetLocalEulerAngles({30.0f, 0.0f, 0.0f});
    const std::shared_ptr<engine::GameObject> spinner = parent->CreateChild("Spinner");
    spinner->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 40.0f});
    spinner->AddComponent<AutoRotate>()->SetDirection({0.0f, 90.0f, 0.0f});

    RunFrames(60);

    const engine::Quaternion start = engine::Quaternion::FromEuler({0.0f, 0.0f, 40.0f});
    // 90 degrees a second over 60 frames of kFrame seconds each. In start * turn the turn is
    // applied first, which makes it a turn about the spinner's own y axis.
    const engine::Quaternion turn = engine::Quaternion::FromEuler({0.0f, 90.0f * 60.0f * kFrame, 0.0f});
    const engine::Quaternion local = spinner->GetTransform().LocalRotation();
    // One rotated axis would leave a twist about itself unnoticed; two different axes pin the
    // whole rotation down. The looser tolerance allows for rounding that adds up over 60 steps.
    for (const engine::Vector3 axis : {engine::Vector3{1.0f, 0.0f, 0.0f}, engine::Vector3{0.0f, 0.0f, 1.0f}}) {
        ExpectNear(local.Rotate(axis), (start * turn).Rotate(axis), 1e-3f);
    }
    const engine::Vector3 worldTurn = (turn * start).Rotate({1.0f, 0.0f, 0.0f});
    EXPECT_GT(engine::Vector3::Distance(local.Rotate({1.0f, 0.0f, 0.0f}), worldTurn), 0.1f)
        << "a turn about the parent's axis would land elsewhere";
}

}  // namespace
}  // namespace quarry
