/*
 * Drives the markers shown on grid nodes, mostly through signals, and reads back which are active
 * for an entity id and which are free in the pool list. A marker is taken for an id, shown at a
 * node's centre, and on release loses its id and goes to the pool list for the next request.
 * Templates must be in place first: the bundle is added, then the download is reported, and before
 * that nothing is shown. The merge burst differs in that disabling does not end it; it frees
 * itself when its particles are done.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/loop/Engine.hpp"
#include "engine/scene/Transform.hpp"
#include "gameplay/selection/MergeAgentsContainer.hpp"
#include "model/grid/Node.hpp"
#include "world/indicators/IndicatorFixture.hpp"

namespace quarry {
namespace {

using testing_world::IndicatorFixture;

class GridNodeIndicatorTest : public IndicatorFixture {
protected:
    // The bundle has to be there before the download is reported. Tests that need another order or
    // other templates derive from IndicatorFixture instead.
    GridNodeIndicatorTest() {
        AddSharedBundle();
        DownloadFinished();
    }

    [[nodiscard]] std::shared_ptr<Node> GridNode(int x, int y) const { return grid->GetNode(Vector2Int{x, y}); }
    void Merge(const std::shared_ptr<AgentRuntimeVO>& target) {
        auto merge = std::make_shared<MergeAgentsContainer>();
        merge->targetAgentRuntimeVO = target;
        agentSignals->Merge.Dispatch(merge);
    }
};

TEST_F(GridNodeIndicatorTest, TargetMarkerFollowsTheDragAndIsReusedAfterRelease) {
    std::shared_ptr<NodeIndicatorBase> first;
    for (int x = 0; x < 3; ++x) {
        gridSignals->DraggingEntityTargetNodeIndicatorChanged.Dispatch("agent-1", GridNode(x, 1));
        const auto shown = indicators->ActiveIndicators("agent-1");
        ASSERT_EQ(shown.size(), 1u);
        // Remembers the marker of the first step, so the next two steps show that it is moved
        // rather than replaced.
        first = first ? first : shown.front();
        EXPECT_EQ(shown.front(), first);
        EXPECT_TRUE(first->IsActive());
        EXPECT_EQ(first->GetGameObject().GetTransform().Position(), GridNode(x, 1)->center);
    }

    gridSignals->DisableDraggingEntityTargetNodeIndicator.Dispatch("agent-1");
    EXPECT_TRUE(indicators->ActiveIndicators("agent-1").empty());
    ASSERT_EQ(indicators->PoolList().size(), 1u);
    EXPECT_FALSE(first->GetGameObject().IsActiveSelf());
    // The id is cleared on release, so a free marker is not taken for one of its former entity's.
    EXPECT_TRUE(first->EntityRuntimeId().empty());

    gridSignals->DraggingEntityTargetNodeIndicatorChanged.Dispatch("agent-2", GridNode(4, 2));
    // The pooled marker is handed to the new id, which leaves the pool list empty instead of
    // making a second one.
    EXPECT_EQ(indicators->ActiveIndicators("agent-2"), std::vector<std::shared_ptr<NodeIndicatorBase>>{first});
    EXPECT_EQ(first->EntityRuntimeId(), "agent-2");
    EXPECT_TRUE(indicators->PoolList().empty());
}

TEST_F(GridNodeIndicatorTest, MarkerAskedTwiceIsNotInitialisedAgain) {
    const auto burst = indicators->GetNodeIndicator<MergedIndicator>("agent-1");
    ASSERT_NE(burst, nullptr);
    burst->Show(GridNode(1, 1)->center, {});
    // Long enough for the particles to finish. The completed state then serves as the witness:
    // setting the marker up again would reset it.
    RunFrames(45);
    ASSERT_TRUE(burst->IsParticleCompleted());

    EXPECT_EQ(indicators->GetNodeIndicator<MergedIndicator>("agent-1"), burst);
    EXPECT_TRUE(burst->IsParticleCompleted());
}

TEST_F(GridNodeIndicatorTest, RemovedAgentFreesEveryMarkerAndADisableWithoutMarkerLeavesOneFree) {
    const auto agent = MakeAgent({2, 2});
    gridSignals->DraggingEntityTargetNodeIndicatorChanged.Dispatch(agent.runtimeVO->RuntimeId(), GridNode(2, 2));
    indicators->HighlightMergeableIndicator(agent.runtimeVO->RuntimeId(), *GridNode(2, 2));
    // Two different markers for one agent, so the removal has to free both.
    ASSERT_EQ(indicators->ActiveIndicators(agent.runtimeVO->RuntimeId()).size(), 2u);

    agentSignals->Removed.Dispatch(agent.runtimeVO);
    EXPECT_TRUE(indicators->ActiveIndicators(agent.runtimeVO->RuntimeId()).empty());
    EXPECT_EQ(indicators->PoolList().size(), 2u);

    gridSignals->DisableHighlightAssigneeAvailableNode.Dispatch("never-shown");
    // The pool list grows from 2 to 3: the disable obtains a marker for the unknown id and
    // releases it at once, which puts it inactive at the back.
    EXPECT_EQ(indicators->PoolList().size(), 3u);
    EXPECT_FALSE(indicators->PoolList().back()->GetGameObject().IsActiveSelf());
}

TEST_F(GridNodeIndicatorTest, MergeBurstOutlivesEveryDisableAndFreesItselfInRealTime) {
    const auto agent = MakeAgent({1, 1});
    const std::string id = agent.runtimeVO->RuntimeId();
    Merge(agent.runtimeVO);
    // Asking for the kind under the same id gives the burst already running, not a second one.
    const auto burst = indicators->GetNodeIndicator<MergedIndicator>(id);

    // Level stop, disabling everything and removal of the agent are the ways a marker normally
    // goes away; the burst must survive them all.
    levelSignals->Stop.Dispatch();
    indicators->DisableAllIndicators();
    agentSignals->Removed.Dispatch(agent.runtimeVO);
    // With game time stopped the burst still has to end, so it must count real time. It is active
    // after 41 frames and gone after 43.
    engine.GetClock().SetTimeScale(0.0f);
    RunFrames(41);
    EXPECT_TRUE(burst->GetGameObject().IsActiveSelf());
    EXPECT_EQ(indicators->ActiveIndicators(id).size(), 1u);

    RunFrames(2);
    EXPECT_FALSE(burst->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(indicators->ActiveIndicators(id).empty());
    EXPECT_EQ(indicators->PoolList().size(), 1u);
}

TEST_F(GridNodeIndicatorTest, SecondMergeRestartsTheBurst) {
    const auto agent = MakeAgent({1, 1});
    Merge(agent.runtimeVO);
    RunFrames(30);
    Merge(agent.runtimeVO);
    // 60 frames after the first merge an unrestarted burst would be over. Only 30 have passed
    // since the second, and the 13 below bring that to 43.
    RunFrames(30);
    const auto shown = indicators->ActiveIndicators(agent.runtimeVO->RuntimeId());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown.front()->IsActive());

    RunFrames(13);
    EXPECT_TRUE(indicators->ActiveIndicators(agent.runtimeVO->RuntimeId()).empty());
}

TEST_F(GridNodeIndicatorTest, MergeOntoAnAgentOffTheGridShowsNothing) {
    const auto agent = MakeAgent({1, 1});
    // This id is outside the grid, so there is no node to show the burst on. The container sent
    // next has no target at all, and neither may leave a marker.
    agent.runtimeVO->SetNodeId({40, 40});
    Merge(agent.runtimeVO);
    agentSignals->Merge.Dispatch(std::make_shared<MergeAgentsContainer>());
    EXPECT_TRUE(indicators->ActiveIndicators(agent.runtimeVO->RuntimeId()).empty());
}

// The target is an offset from the marker's node, and facing is the unit direction the arrow must
// take.
struct FacingCase {
    engine::Vector3 target;
    engine::Vector3 facing;
};

class ArrowFacingTest : public GridNodeIndicatorTest, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(ArrowFacingTest, ArrowPointsAlongOneGridAxisTowardTheWork) {
    const auto marker = indicators->GetNodeIndicator<AvailableMiningNodeIndicator>("agent-1");
    ASSERT_NE(marker, nullptr);
    ASSERT_NE(marker->Arrow(), nullptr);
    const engine::Vector3 center = GridNode(2, 2)->center;
    const engine::Vector3 target = center + GetParam().target;
    marker->Show(center, target);

    // Turning the local forward axis +z by the arrow's rotation gives the direction it points in.
    const engine::Vector3 forward = marker->Arrow()->GetTransform().Rotation().Rotate({0.0f, 0.0f, 1.0f});
    EXPECT_NEAR(forward.x, GetParam().facing.x, 1e-5f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
    EXPECT_NEAR(forward.z, GetParam().facing.z, 1e-5f);
}

// The axis with the larger offset wins: (2, -1) gives +x and (-3, 1) gives -x. On a tie z wins, so
// (1, -1) gives -z and (1, 1) gives +z. A target on the node itself leaves the arrow at +z.
INSTANTIATE_TEST_SUITE_P(Targets, ArrowFacingTest,
                         ::testing::Values(FacingCase{{2, 0, -1}, {1, 0, 0}}, FacingCase{{1, 0, -1}, {0, 0, -1}},
                                           FacingCase{{-3, 0, 1}, {-1, 0, 0}}, FacingCase{{0, 0, 0}, {0, 0, 1}},
                                           FacingCase{{1, 0, 1}, {0, 0, 1}}));

TEST_F(GridNodeIndicatorTest, HighlightBesideAGateWritesTheModelAndShowsTheArrowTowardIt) {
    // The gate lies on the +x side of node (1, 2), which is where the arrow has to point.
    const auto gate = GateOnGrid({3, 2});
    gridSignals->HighlightAssigneeAvailableNode.Dispatch("agent-1", Vector2Int{1, 2}, gate.view);

    EXPECT_EQ(selection->HighlightedNode, GridNode(1, 2));
    const auto shown = indicators->ActiveIndicators("agent-1");
    ASSERT_EQ(shown.size(), 1u);
    const auto marker = std::dynamic_pointer_cast<AvailableMiningNodeIndicator>(shown.front());
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetGameObject().GetTransform().Position(), GridNode(1, 2)->center);
    const engine::Vector3 forward = marker->Arrow()->GetTransform().Rotation().Rotate({0.0f, 0.0f, 1.0f});
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);

    gridSignals->DisableHighlightAssigneeAvailableNode.Dispatch("agent-1");
    // Disabling clears the highlighted node in the selection model as well as the marker, so the
    // two stay in step.
    EXPECT_EQ(selection->HighlightedNode, nullptr);
    EXPECT_FALSE(marker->IsActive());
    EXPECT_TRUE(indicators->ActiveIndicators("agent-1").empty());
}

TEST_F(GridNodeIndicatorTest, HighlightOffTheGridShowsNothingAndWritesNothing) {
    const auto gate = MakeGate({3, 2});
    // The first request has a node outside the grid, the second a valid node but no view. Either
    // one is enough to drop the request before the model is written.
    gridSignals->HighlightAssigneeAvailableNode.Dispatch("agent-1", Vector2Int{30, 2}, gate.view);
    gridSignals->HighlightAssigneeAvailableNode.Dispatch("agent-1", Vector2Int{1, 2}, nullptr);

    EXPECT_EQ(selection->HighlightedNode, nullptr);
    EXPECT_TRUE(indicators->ActiveIndicators("agent-1").empty());
}

TEST_F(GridNodeIndicatorTest, SecondDownloadKeepsTheMarkersInUseTracked) {
    for (const char* id : {"agent-1", "agent-2", "agent-3"}) {
        // Three ids on the same node get three separate markers, since markers belong to an entity
        // and not to a node.
        gridSignals->DraggingEntityTargetNodeIndicatorChanged.Dispatch(id, GridNode(0, 0));
    }
    DownloadFinished();
    // Stop releases the markers still tracked as active. If the second download had dropped them
    // from the lists, they would stay visible and the pool would not reach 3.
    levelSignals->Stop.Dispatch();

    EXPECT_EQ(indicators->PoolList().size(), 3u);
    for (const auto& marker : indicators->PoolList()) {
        EXPECT_FALSE(marker->GetGameObject().IsActiveSelf());
    }
}

// Adds no bundle and reports no download on its own, so each test decides what is available and
// when.
class MissingTemplateTest : public IndicatorFixture {};

TEST_F(MissingTemplateTest, KindWithoutTemplateShowsNothingWithOneLineButTheModelIsWritten) {
    auto templates = testing_world::MarkerTemplates();
    // Removing one template leaves the other marker kinds available and makes only this one fail.
    templates.erase("available_mining_indicator");
    AddSharedBundle(templates);
    DownloadFinished();
    const auto gate = GateOnGrid({3, 2});

    gridSignals->HighlightAssigneeAvailableNode.Dispatch("agent-1", Vector2Int{1, 2}, gate.view);
    // A second request at another node shows that the model follows the latest one and that the
    // missing template is logged once, not per request.
    gridSignals->HighlightAssigneeAvailableNode.Dispatch("agent-1", Vector2Int{2, 1}, gate.view);

    EXPECT_EQ(selection->HighlightedNode, grid->GetNode(Vector2Int{2, 1}));
    EXPECT_TRUE(indicators->ActiveIndicators("agent-1").empty());
    EXPECT_EQ(ErrorLines("GridNodeIndicatorView"), 1u);
}

TEST_F(MissingTemplateTest, NothingIsShownBeforeTheFirstDownload) {
    // Sent without any download reported, so there is no template yet to make a marker from.
    gridSignals->DraggingEntityTargetNodeIndicatorChanged.Dispatch("agent-1", grid->GetNode(Vector2Int{0, 0}));
    EXPECT_TRUE(indicators->ActiveIndicators("agent-1").empty());
}

}  // namespace
}  // namespace quarry
