/*
 * Builds worker figures with the fixture's CreateFigure, from an id and a tool type for each hand,
 * and gives them back through the release function run by the function binder. What was taken or
 * returned is read from the pool objects under rootObject. A tool in use hangs under a hand and so
 * leaves its pool's children, while a figure that has not been seated stays under its pool.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/function/IMVCFunctionBinder.hpp"
#include "gameplay/characters/ReleaseStationCharacterToPoolFunction.hpp"
#include "world/entities/EntityViewsFixture.hpp"

namespace quarry::testing_world {
namespace {

/// Worker figures assembled from the managers and stone-age pools and taken apart again.
class StationFigureTest : public EntityViewsFixture {
protected:
    void Release(const std::shared_ptr<StationCharacter>& figure) const {
        Get<IMVCFunctionBinder>()->Run<ReleaseStationCharacterToPoolFunction>(figure);
    }
    /// Items the stone-age pool has made so far.
    [[nodiscard]] std::size_t StoneAgeItems() const {
        // Counts the pool's present children, so a tool held in a hand is not included: 0 while
        // the only notebook is in use, 1 once it is back. A pool object that does not exist yet
        // also gives 0.
        const engine::GameObject* pool = rootObject->FindChild("PoolList/StoneAge");
        return pool ? pool->ChildCount() : 0;
    }
};

TEST_F(StationFigureTest, CardWithoutACharacterEntryIsKeyedByTheCardIdWithToolsInTheirHands) {
    const auto figure = CreateFigure("card_production_common", ToolType::Notebook, ToolType::Hammer);
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->PoolKey(), "card_production_common");
    EXPECT_TRUE(figure->GetGameObject().IsActiveSelf());
    ASSERT_TRUE(figure->LeftTool() && figure->RightTool());
    EXPECT_EQ(figure->LeftTool()->GetToolType(), ToolType::Notebook);
    // Holding a tool means being a child of the hand object, at local position zero as checked for
    // the hammer below.
    EXPECT_EQ(figure->LeftTool()->GetGameObject().GetParent(), figure->LeftHand().get());
    EXPECT_EQ(figure->RightTool()->GetToolType(), ToolType::Hammer);
    EXPECT_EQ(figure->RightTool()->GetGameObject().GetParent(), figure->RightHand().get());
    EXPECT_EQ(figure->RightTool()->GetTransform().LocalPosition(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
}

TEST_F(StationFigureTest, RightToolOnlyGoesBackOnReleaseAndTheLeftHandStaysEmpty) {
    const auto figure = CreateFigure("agent_lvl_0", ToolType::None, ToolType::Hammer);
    ASSERT_TRUE(figure && figure->RightTool());
    EXPECT_FALSE(figure->LeftTool());
    EXPECT_EQ(figure->LeftHand()->ChildCount(), 0u);
    // Kept before the release, because afterwards the figure no longer points to its tools.
    const auto hammer = figure->RightTool();

    Release(figure);

    EXPECT_TRUE(IsFree(hammer->GetGameObject()));
    EXPECT_TRUE(IsFree(figure->GetGameObject()));
    EXPECT_FALSE(figure->LeftTool());
    EXPECT_FALSE(figure->RightTool());
    EXPECT_EQ(StoneAgeItems(), 1u) << "only the hammer was ever made";
}

TEST_F(StationFigureTest, ToolTypeNotConfiguredGivesNothingAndHandsBackWhatWasTaken) {
    // The notebook is available but Branch has no configuration, so the failure comes after the
    // figure and the first tool have been taken and both must be returned.
    const auto figure = CreateFigure("card_production_common", ToolType::Notebook, ToolType::Branch);
    EXPECT_FALSE(figure);
    EXPECT_EQ(ErrorLinesWith("no tool configured"), 1);
    EXPECT_EQ(StoneAgeItems(), 1u) << "the notebook taken first is back in its pool";
    EXPECT_EQ(rootObject->FindChild("PoolList/Managers")->ChildCount(), 1u) << "and so is the figure";

    const auto again = CreateFigure("card_production_common", ToolType::Notebook, ToolType::None);
    ASSERT_TRUE(again && again->LeftTool());
    // Had a second notebook been made, the returned one would still be under the pool and the
    // count would be 1.
    EXPECT_EQ(StoneAgeItems(), 0u) << "the same notebook was handed out again";
    EXPECT_EQ(rootObject->FindChild("PoolList/Managers")->ChildCount(), 1u) << "the figure stays under its pool";
}

TEST_F(StationFigureTest, FigureThePoolCannotGiveTakesNoTool) {
    // The figure is needed before any tool, so a failure there leaves the tool pool untouched.
    EXPECT_FALSE(CreateFigure("card_without_figure", ToolType::Notebook, ToolType::Hammer));
    EXPECT_EQ(StoneAgeItems(), 0u);
}

TEST_F(StationFigureTest, ReleasedFigureComesBackTheSameWithFreshTools) {
    const auto figure = CreateFigure("card_production_common", ToolType::None, ToolType::Hammer);
    ASSERT_TRUE(figure);
    Release(figure);

    const auto again = CreateFigure("card_production_common", ToolType::Notebook, ToolType::None);

    // Same pointer, so the figure was reused. The hands are swapped between the two uses to show
    // that nothing of the first one is left.
    EXPECT_EQ(again, figure);
    ASSERT_TRUE(again->LeftTool());
    EXPECT_EQ(again->LeftTool()->GetToolType(), ToolType::Notebook);
    EXPECT_FALSE(again->RightTool()) << "the hammer of the last use is not held any more";
}

TEST_F(StationFigureTest, WorkAnimationNameSetsItsTriggerAndAnEmptyNameDoesNothing) {
    const auto figure = CreateFigure("agent_lvl_0", ToolType::None, ToolType::None);
    ASSERT_TRUE(figure);
    figure->PlayAnimation("");
    // The animator acts on a trigger when a frame runs, so the state is read only after one.
    RunFrame();
    EXPECT_TRUE(figure->GetAnimator()->IsInState("Idle"));
    figure->PlayAnimation("work_science");
    RunFrame();
    EXPECT_TRUE(figure->GetAnimator()->IsInState("work_science"));
}

}  // namespace
}  // namespace quarry::testing_world
