/*
 * Exercises agent bubbles, which hold a grid node until their view is selected and then give way
 * to an agent of their level. Requests enter through the CreateToSlot signal or the fixture's
 * AskForBubble, and loading rebuilds bubbles from the player's saved list. Results are read from
 * places that have to agree: the runtime bubble list, the saved bubbles, the grid's node state and
 * the number of views in use. The parameterised suite at the end gives the load a record it must
 * skip beside one it must keep.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gameplay/support/AgentFixture.hpp"
#include "model/records/PlayerAgentBubbleData.hpp"
#include "toolkit/ScopedConnection.hpp"

namespace quarry::testing_gameplay {
namespace {

using Nodes = std::vector<Vector2Int>;

class AgentBubbleTest : public AgentFixture {
protected:
    // Searches the runtime list by the node the view reports. Returns null when no bubble stands
    // there, so a test must know or assert that one exists before using the result.
    [[nodiscard]] std::shared_ptr<AgentBubbleRuntimeVO> BubbleOn(Vector2Int nodeId) const {
        for (const auto& bubble : Agents()->GetAgentBubbleRuntimeVoList()) {
            if (bubble->BubbleView()->GetNodeId() == nodeId) {
                return bubble;
            }
        }
        return nullptr;
    }
};

// --- Where a bubble stands ---

TEST_F(AgentBubbleTest, AnyFreeSlotIsTheFirstAvailableInSlotOrderAndIsWrittenIntoTheRequest) {
    // The agent occupies (1, 0), the first slot, so the search has to pass over it and settle on
    // (2, 0).
    CreateAgent(1, {1, 0});
    const auto request = Request(1, std::nullopt);

    Get<AgentSignals>()->CreateToSlot.Dispatch(request);

    // The chosen slot is written back into the shared request, so whoever dispatched it can read
    // where the bubble went.
    EXPECT_EQ(request->nodeId, (Vector2Int{2, 0}));
    EXPECT_EQ(BubbleNodes(), (Nodes{{2, 0}}));
    EXPECT_EQ(SavedBubbleNodes(), (Nodes{{2, 0}}));
}

TEST_F(AgentBubbleTest, NoFreeSlotLogsTheLineAndTakesNothingFromThePool) {
    // The default layout has three slots, (1, 0), (2, 0) and (3, 0); these requests fill them in
    // that order and leave none for the fourth.
    AskForBubble(1);
    AskForBubble(1);
    AskForBubble(1);
    ASSERT_EQ(BubbleNodes(), (Nodes{{1, 0}, {2, 0}, {3, 0}}));
    log.Clear();

    AskForBubble(1);

    EXPECT_TRUE(log.HasLine(engine::LogLevel::Error, "GetAvailableSlotFunction => NO_AVAILABLE_SLOT => "));
    EXPECT_EQ(ErrorCount(), 1U);
    EXPECT_EQ(BubbleNodes().size(), 3U);
    // Still three views after four requests: the request fails before a view is taken, so nothing
    // has to be handed back.
    EXPECT_EQ(BubbleViewCount(), 3U);
}

TEST_F(AgentBubbleTest, ExplicitNodeThatIsNoSlotGetsTheBubble) {
    // (4, 4) is not one of the slots. A node named in the request is used as given, without the
    // slot search.
    AskForBubble(2, Vector2Int{4, 4});
    EXPECT_EQ(BubbleNodes(), (Nodes{{4, 4}}));
}

TEST_F(AgentBubbleTest, NodeZeroIsASlotLikeAnyOtherOnALayoutThatHasOne) {
    InitLayout({{0, 0}, {1, 0}});
    // Saved before the load, so the bubble on (0, 0) comes from its record while the one asked for
    // later has to find (1, 0).
    Get<IPlayerModel>()->AddBubble({0, 0}, 2);

    LoadAgents();
    AskForBubble(1);

    EXPECT_EQ(BubbleNodes(), (Nodes{{0, 0}, {1, 0}}));
    EXPECT_EQ(BubbleOn({0, 0})->AgentLevel(), 2);
    EXPECT_EQ(SavedBubbleNodes(), (Nodes{{0, 0}, {1, 0}}));
}

TEST_F(AgentBubbleTest, AnyFreeSlotOnALayoutWithNodeZeroTakesNodeZero) {
    // With nothing placed, the first free slot is (0, 0). A zero position must count as a real
    // answer, not as "no slot found".
    InitLayout({{0, 0}, {1, 0}});
    AskForBubble(1);
    EXPECT_EQ(BubbleNodes(), (Nodes{{0, 0}}));
}

// --- The bubble on its node ---

TEST_F(AgentBubbleTest, NewBubbleHoldsItsNodeIsSavedAndAnnounced) {
    std::vector<std::pair<Vector2Int, std::int32_t>> announced;
    // Declared after the vector its listener fills, so the connection is destroyed first when the
    // test ends.
    toolkit::ScopedConnection created = Get<AgentSignals>()->AgentBubbleCreated.AddListener(
        [&](const std::shared_ptr<Node>& node, std::int32_t level) { announced.emplace_back(node->id, level); });

    AskForBubble(2, Vector2Int{2, 0});

    const auto bubble = BubbleOn({2, 0});
    ASSERT_TRUE(bubble);
    EXPECT_FALSE(bubble->RuntimeId().empty());
    EXPECT_EQ(bubble->AgentLevel(), 2);
    EXPECT_EQ(Get<IGridModel>()->GetNodeEntityData(bubble)->GetNodeList(), NodesAt({{2, 0}}));
    EXPECT_EQ(StateAt({2, 0}), NodeState::Occupied);
    EXPECT_EQ(announced, (std::vector{std::make_pair(Vector2Int{2, 0}, 2)}));
    ASSERT_EQ(Get<IPlayerModel>()->GetAgentBubblesList().size(), 1U);
    EXPECT_EQ(Get<IPlayerModel>()->GetAgentBubblesList()[0]->agentLevel, 2);
}

TEST_F(AgentBubbleTest, OpeningPutsAnIdleAgentOfItsLevelOnItsNodeAndForgetsTheBubble) {
    // The rock touches the bubble's node, so the agent that comes out has something to mine beside
    // it and must still start without an assignee.
    AddRock({2, 1});
    AskForBubble(3, Vector2Int{2, 0});

    BubbleOn({2, 0})->BubbleView()->Select();

    const auto agent = Agents()->GetRuntimeData(Vector2Int{2, 0});
    ASSERT_TRUE(agent);
    EXPECT_EQ(agent->EntityLevel(), 3);
    EXPECT_FALSE(agent->GetAssigneeData());
    EXPECT_TRUE(BubbleNodes().empty());
    EXPECT_TRUE(SavedBubbleNodes().empty());
    EXPECT_EQ(Get<IGridModel>()->GetNodeEntityData(agent)->GetNodeList(), NodesAt({{2, 0}}));
    // The node stays occupied through the opening; what changes is the holder, from bubble to
    // agent.
    EXPECT_EQ(StateAt({2, 0}), NodeState::Occupied);
}

TEST_F(AgentBubbleTest, LoadingBringsBackSavedAgentsAndBubblesAndLeavesTheSavedBubblesAsTheyWere) {
    const auto player = Get<IPlayerModel>();
    // Saved against slot order on purpose: (3, 0) then (1, 0) must come back in that order, not
    // sorted by slot.
    player->AddBubble({3, 0}, 1);
    player->AddBubble({1, 0}, 2);
    CreateAgent(2, {4, 4});
    // Clears the runtime side, so the one agent counted after loading is the one rebuilt from its
    // saved record.
    Agents()->ResetAllEntities(0);

    LoadAgents();

    EXPECT_EQ(BubbleNodes(), (Nodes{{3, 0}, {1, 0}}));
    EXPECT_EQ(SavedBubbleNodes(), (Nodes{{3, 0}, {1, 0}}));
    EXPECT_EQ(Agents()->GetRuntimeDataList().size(), 1U);
    EXPECT_EQ(player->GetPlayerEntityDataList<PlayerAgentData>().size(), 1U);
}

// --- Saved bubbles another build or a cut save left behind ---

struct BadSavedBubble {
    // Used as the test name suffix, which gtest requires to be unique and free of spaces and
    // punctuation.
    const char* name;
    Vector2Int nodeId;
    std::int32_t level;
    // Part of the one error line the load has to log for this record.
    const char* line;
};

class BadSavedBubbleTest : public AgentBubbleTest, public testing::WithParamInterface<BadSavedBubble> {};

TEST_P(BadSavedBubbleTest, IsSkippedWithOneLineBeforeAnyViewIsTakenWhileTheRestLoad) {
    const auto player = Get<IPlayerModel>();
    // The bad record comes first, so the load has to step over it to reach the good one at (1, 0).
    player->AddBubble(GetParam().nodeId, GetParam().level);
    player->AddBubble({1, 0}, 1);
    log.Clear();

    LoadAgents();

    EXPECT_EQ(ErrorCount(), 1U);
    EXPECT_TRUE(log.Contains(GetParam().line));
    EXPECT_EQ(BubbleNodes(), (Nodes{{1, 0}}));
    EXPECT_EQ(BubbleViewCount(), 1U);
    // The skipped record stays in the save, in its old position, although no bubble was made from
    // it.
    EXPECT_EQ(SavedBubbleNodes(), (Nodes{GetParam().nodeId, {1, 0}}));
}

// Each row breaks one thing: (4, 4) is a usable node but level 9 has no configuration, while level
// 1 is configured but (7, 2) lies off the grid.
INSTANTIATE_TEST_SUITE_P(
    FromAnotherBuild, BadSavedBubbleTest,
    testing::Values(BadSavedBubble{"LevelWithoutConfiguration", {4, 4}, 9, "no agent of level 9 is configured"},
                    BadSavedBubble{"NodeOffThisGrid", {7, 2}, 1, "no grid node at (7, 2)"}),
    [](const testing::TestParamInfo<BadSavedBubble>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quarry::testing_gameplay
