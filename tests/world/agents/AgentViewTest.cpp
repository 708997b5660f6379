/*
 * Checks a miner view on its own: how it moves, which way it faces, which pose bools it writes and
 * which callbacks it raises. The fixture places the view, gives it an animator and runs one frame
 * before the test body starts. Results are read back from the animator and the transform, while
 * callbacks are gathered in local lists, so that their order and number can be compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/scene/Transform.hpp"
#include "model/grid/Node.hpp"
#include "world/agents/AgentView.hpp"
#include "world/support/WorldFixture.hpp"

namespace quarry {
namespace {

using testing_world::kFrame;

engine::AnimatorParameter BoolParameter(std::string name) {
    engine::AnimatorParameter parameter;
    // The id is computed before the name is moved into the parameter, since a moved-from string
    // need not keep its text.
    parameter.id = engine::AnimatorParameter::IdOf(name);
    parameter.name = std::move(name);
    parameter.kind = engine::AnimatorParameterKind::Bool;
    return parameter;
}

/// A miner standing on node (2, 2) of the world fixture's grid, its animator knowing the three pose bools.
class AgentViewTest : public testing_world::WorldFixture {
protected:
    AgentViewTest() {
        auto animator = view->GetGameObject().AddComponent<engine::Animator>();
        // The controller has no states or transitions: these tests judge a pose by the bools the
        // view writes, not by a state reached.
        animator->SetController(std::make_shared<engine::AnimatorController>(
            std::vector<engine::AnimatorParameter>{BoolParameter("isFloating"), BoolParameter("isMining"),
                                                   BoolParameter("isCompleted")},
            std::vector<engine::AnimatorState>{}, std::vector<engine::AnimatorTransition>{}, 0));
        view->SetAnimator(animator);
        engine.RunFrame(kFrame);
    }

    [[nodiscard]] std::vector<bool> Pose() const {
        const auto& animator = *view->GetAnimator();
        return {animator.GetBool(AgentView::IsFloating), animator.GetBool(AgentView::IsMining),
                animator.GetBool(AgentView::IsCompleted)};
    }
    // Turns the +z axis by the world rotation, so facing is compared as a direction; an unturned
    // view gives (0, 0, 1).
    [[nodiscard]] engine::Vector3 Forward() const { return view->GetTransform().Rotation().Rotate({0.0f, 0.0f, 1.0f}); }
    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            engine.RunFrame(kFrame);
        }
    }

    std::shared_ptr<AgentView> view = MakeView<AgentView>("miner", {2, 2});
};

TEST_F(AgentViewTest, DragMovesAtMostThirtyUnitsASecondThenRaisesDraggingBeforePosition) {
    std::vector<std::string> events;
    view->SetOnDragging([&](engine::Vector3) { events.push_back("dragging"); });
    view->SetOnPositionChanged([&](engine::Vector3) { events.push_back("position"); });
    const engine::Vector3 start = view->GetTransform().Position();

    // The target is 10 units away, but 30 units a second over a frame of 1/60 s allows a step of
    // only 0.5.
    view->Drag(start + engine::Vector3{10.0f, 0.0f, 0.0f});
    EXPECT_NEAR(view->GetTransform().Position().x - start.x, 0.5f, 1e-4f);
    EXPECT_EQ(events, (std::vector<std::string>{"dragging", "position"}));

    // A distance of 0.2 is under the 0.5 step, so the drag must land exactly on the target without
    // overshooting.
    const engine::Vector3 near = view->GetTransform().Position() + engine::Vector3{0.0f, 0.0f, 0.2f};
    view->Drag(near);
    EXPECT_EQ(view->GetTransform().Position(), near);
}

TEST_F(AgentViewTest, EveryPoseWritesAllThreeBoolsAndIdleFacesTheCamera) {
    view->MiningAnimation();
    EXPECT_EQ(Pose(), (std::vector<bool>{false, true, false}));
    view->FloatingAnimation();
    EXPECT_EQ(Pose(), (std::vector<bool>{true, false, false}));
    view->MiningCompletedAnimation();
    EXPECT_EQ(Pose(), (std::vector<bool>{false, false, true}));
    // Turned sideways first, so that a forward z of -1 has to come from the idle pose.
    view->GetTransform().SetRotation(engine::Quaternion::FromEuler({0.0f, 90.0f, 0.0f}));
    view->IdleAnimation();
    EXPECT_EQ(Pose(), (std::vector<bool>{false, false, false}));
    EXPECT_NEAR(Forward().z, -1.0f, 1e-5f);
}

TEST_F(AgentViewTest, AssignedMinerFacesItsWorkAlongOneAxisAndMines) {
    const std::shared_ptr<Node> node = grid->GetNode(Vector2Int{2, 2});
    // The work lies diagonally, 1 along x and 1 along z. The tie goes to z, so the miner faces (0,
    // 0, 1).
    view->AssignedToEntity(node->center + engine::Vector3{1.0f, 0.0f, 1.0f}, node);
    EXPECT_NEAR(Forward().x, 0.0f, 1e-5f);
    EXPECT_NEAR(Forward().z, 1.0f, 1e-5f);
    EXPECT_EQ(Pose(), (std::vector<bool>{false, true, false}));

    view->UnAssignedToEntity();
    EXPECT_EQ(Pose(), (std::vector<bool>{false, false, false}));
}

TEST_F(AgentViewTest, GlideRaisesPositionOnEveryStepAndStopsWhenPickedUp) {
    std::vector<engine::Vector3> positions;
    view->SetOnPositionChanged([&](engine::Vector3 position) { positions.push_back(position); });
    const std::shared_ptr<Node> target = grid->GetNode(Vector2Int{4, 2});
    // A glide of 0.2 s takes about 12 frames, so it is still under way after 3.
    view->SetNodeSmooth(target, 0.2f);
    RunFrames(3);
    ASSERT_EQ(positions.size(), 3u);
    EXPECT_EQ(positions.back(), view->GetTransform().Position());

    view->Select();
    const engine::Vector3 heldAt = view->GetTransform().Position();
    // These 12 frames would have been enough to finish the glide if picking the miner up had not
    // ended it.
    RunFrames(12);
    EXPECT_EQ(view->GetTransform().Position(), heldAt);
    EXPECT_EQ(positions.size(), 3u);
}

}  // namespace
}  // namespace quarry
