/*
 * Follows an agent from creation through saving, loading, moving and removal. Its state is spread
 * over the agent model's runtime list, the player's records, the stored AGENTS_DATA text, the grid
 * and the view, tied together by the runtime id, and the tests check that these agree after each
 * operation. CreateAgent goes through the game's own path, whereas SaveAgent writes just a record,
 * which lets a test set up what an earlier run left behind before it loads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/function/IMVCFunctionBinder.hpp"
#include "gameplay/agents/MoveAgentToTargetNodeCommand.hpp"
#include "gameplay/support/AgentFixture.hpp"
#include "model/config/AgentConfigVO.hpp"
#include "model/config/LevelNodeEntityData.hpp"
#include "model/grid/NodeMovementInfoContainer.hpp"
#include "toolkit/ScopedConnection.hpp"

namespace quarry::testing_gameplay {
namespace {

class AgentLifecycleTest : public AgentFixture {
protected:
    /// A saved agent record written straight to the player model, as a save of an earlier run holds it.
    std::shared_ptr<PlayerAgentData> SaveAgent(const std::string& configId, std::int32_t level, Vector2Int nodeId) {
        // Built by hand rather than looked up, so a record can also be saved under an id that no
        // configuration has; the bad-record suite needs this.
        AgentConfigVO config;
        config.configId = configId;
        LevelNodeEntityData placement;
        placement.configId = configId;
        placement.level = level;
        placement.nodeId = nodeId;
        return Get<IPlayerModel>()->AddPlayerEntityData<PlayerAgentData>(config, placement);
    }

    // Parses the stored text instead of asking the player model, so an id shows up here once its
    // record has really been written out. Ids come in stored order.
    [[nodiscard]] std::vector<std::string> SavedAgentIds() const {
        std::vector<std::string> ids;
        // When nothing has been stored yet, an empty list stands in and the result is empty
        // instead of a parse error.
        const auto saved = nlohmann::json::parse(Stored("AGENTS_DATA").value_or(R"({"list": []})"));
        for (const auto& record : saved["list"]) {
            ids.push_back(record["runtime_id"].get<std::string>());
        }
        return ids;
    }
};

TEST_F(AgentLifecycleTest, NewAgentGetsANewRecordWrittenAtOnceAndStandsOnItsNode) {
    const auto agent = CreateAgent(2, {4, 4});

    ASSERT_TRUE(agent);
    EXPECT_EQ(agent->EntityLevel(), 2);
    EXPECT_EQ(agent->power, 3.0);
    // No save is requested in between: creating the agent is enough for its record to reach the
    // store.
    EXPECT_EQ(SavedAgentIds(), std::vector<std::string>{agent->RuntimeId()});
    const auto view = agent->GetEntityView<FakePooledAgentView>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetRuntimeId(), agent->RuntimeId());
    EXPECT_EQ(view->GetGameObject().GetParent(), gridObject.get());
    EXPECT_EQ(StateAt({4, 4}), NodeState::Occupied);
    EXPECT_EQ(Get<IGridModel>()->GetNodeEntityData(agent)->GetNodeList(), NodesAt({{4, 4}}));
}

TEST_F(AgentLifecycleTest, SavedRecordOnTheNodeGivesItsRuntimeIdAndLevel) {
    const auto saved = SaveAgent("agent_level_3", 3, {4, 4});

    // The request asks for level 1 on a node where a level 3 record is saved. The record wins, so
    // the agent takes its id and level and no second record is added.
    const auto agent = CreateAgent(1, {4, 4});

    ASSERT_TRUE(agent);
    EXPECT_EQ(agent->RuntimeId(), saved->runtimeId);
    EXPECT_EQ(agent->EntityLevel(), 3);
    EXPECT_EQ(SavedAgentIds(), std::vector<std::string>{saved->runtimeId});
}

TEST_F(AgentLifecycleTest, LoadingRecreatesEverySavedAgentOnceAndRecordsNothingNew) {
    const auto first = SaveAgent("agent_level_1", 1, {4, 4});
    const auto second = SaveAgent("agent_level_2", 2, {5, 5});

    LoadAgents();
    // Runs after the agents are already loaded; the list must still hold two, so a saved agent
    // does not get a second value object.
    InitEntities();

    const auto& agents = Agents()->GetRuntimeDataList();
    // A fatal check, because the lines below index both entries.
    ASSERT_EQ(agents.size(), 2U);
    EXPECT_EQ(agents[0]->RuntimeId(), first->runtimeId);
    EXPECT_EQ(agents[1]->RuntimeId(), second->runtimeId);
    EXPECT_EQ(agents[1]->EntityLevel(), 2);
    EXPECT_EQ(SavedAgentIds(), (std::vector<std::string>{first->runtimeId, second->runtimeId}));
    EXPECT_EQ(StateAt({5, 5}), NodeState::Occupied);
}

struct BadSavedAgent {
    const char* name;
    // Written into the bad record; it decides at which step the load gives up on it.
    const char* configId;
    const char* line;
};

class BadSavedAgentTest : public AgentLifecycleTest, public testing::WithParamInterface<BadSavedAgent> {};

TEST_P(BadSavedAgentTest, IsSkippedWithOneLineAndItsRecordKeptWhileTheRestLoad) {
    // Saved ahead of the good record, so the load has to carry on past the failure to create the
    // agent at (5, 5).
    const auto bad = SaveAgent(GetParam().configId, 1, {4, 4});
    const auto good = SaveAgent("agent_level_1", 1, {5, 5});
    log.Clear();

    LoadAgents();

    EXPECT_EQ(ErrorCount(), 1U);
    EXPECT_TRUE(log.Contains(GetParam().line));
    EXPECT_FALSE(Agents()->GetRuntimeData(bad->runtimeId));
    EXPECT_TRUE(Agents()->GetRuntimeData(good->runtimeId));
    // Skipping leaves the record in the player model, so a failed load does not erase a saved
    // agent.
    EXPECT_TRUE(Get<IPlayerModel>()->GetPlayerEntityData<PlayerAgentData>(bad->runtimeId));
}

// The rows fail at different steps: the first id has no configuration, while the second is
// configured but no view can be had for it.
INSTANTIATE_TEST_SUITE_P(FromAnotherBuild, BadSavedAgentTest,
                         testing::Values(BadSavedAgent{"UnknownConfiguration", "agent_from_another_build",
                                                       "CONFIG_DATA_NOT_FOUND => agent_from_another_build"},
                                         BadSavedAgent{"ViewThePoolCannotGive", "agent_unshipped", "miner unshipped"}),
                         [](const testing::TestParamInfo<BadSavedAgent>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(AgentLifecycleTest, RequestForAnAgentWithoutAViewRecordsNothing) {
    auto request = Request(4, Vector2Int{4, 4});
    // Replaces the id the request was built with by one that has no view.
    request->configId = "agent_unshipped";

    Get<AgentSignals>()->Create.Dispatch(request);

    EXPECT_EQ(ErrorCount(), 1U);
    EXPECT_TRUE(Agents()->GetRuntimeDataList().empty());
    // Unlike a failed load, which keeps an existing record, a failed request must not leave a new
    // one, or the next load would meet an agent it cannot build.
    EXPECT_TRUE(Get<IPlayerModel>()->GetPlayerEntityDataList<PlayerAgentData>().empty());
}

TEST_F(AgentLifecycleTest, RemovingAWorkingAgentUnassignsItThenFreesItsNodeAndDropsEverything) {
    const auto rock = AddRock({3, 3});
    const auto agent = CreateAgent(1, {4, 3});
    Assign(agent, rock);
    // A level 1 agent mines with power 2.0. Checking it here proves the link exists, so the 0.0
    // after the removal means something.
    ASSERT_EQ(rock->AssignorTotalPower(), 2.0);
    // Id and view are fetched beforehand, because lookups by this id find nothing once the agent
    // is gone.
    const std::string agentId = agent->RuntimeId();
    const auto view = agent->GetEntityView<FakePooledAgentView>();
    std::vector<std::string> removed;
    toolkit::ScopedConnection removal =
        Get<AgentSignals>()->Removed.AddListener([&](const std::shared_ptr<AgentRuntimeVO>& gone) {
            // Still listed and saved when the views hear of it.
            EXPECT_TRUE(Agents()->GetRuntimeData(gone->RuntimeId()));
            removed.push_back(gone->RuntimeId());
        });

    Get<AgentSignals>()->AttemptToRemove.Dispatch(agent);
    RunFrame();

    EXPECT_EQ(removed, std::vector<std::string>{agentId});
    EXPECT_EQ(rock->AssignorTotalPower(), 0.0);
    EXPECT_TRUE(rock->GetAssignorEntityRuntimeIdList().empty());
    // The rock's saved record has to forget the agent as well; a leftover id would be reported as
    // an agent not on the grid when assignments are restored.
    EXPECT_TRUE(Get<IPlayerModel>()
                    ->GetPlayerEntityData<PlayerResourceData>(rock->RuntimeId())
                    ->GetAssignorEntityRuntimeIdList()
                    .empty());
    EXPECT_EQ(StateAt({4, 3}), NodeState::Available);
    // Checks the grid's link from node to entity separately, since an available node could still
    // point at the removed agent.
    EXPECT_FALSE(Get<IGridModel>()->GetNodeEntityData(NodesAt({{4, 3}})[0]));
    EXPECT_FALSE(Agents()->GetRuntimeData(agentId));
    EXPECT_FALSE(Get<IPlayerModel>()->GetPlayerEntityData<PlayerAgentData>(agentId));
    EXPECT_TRUE(SavedAgentIds().empty());
    // The view object outlives the agent and is switched off rather than left showing.
    EXPECT_FALSE(view->GetGameObject().IsActiveSelf());
}

TEST_F(AgentLifecycleTest, SwapInOneContainerFreesBothNodesBeforeTakingEither) {
    const auto first = CreateAgent(1, {1, 4});
    const auto second = CreateAgent(2, {2, 4});
    // Both moves travel in one container. Handled one by one, the first agent would enter (2, 4)
    // while the second still held it, and freeing (2, 4) for the second would then undo the
    // first's claim.
    auto swap = std::make_shared<NodeMovementInfoContainer>();
    swap->Add(first->GetMovementData(Vector2Int{2, 4}));
    swap->Add(second->GetMovementData(Vector2Int{1, 4}));

    Get<AgentSignals>()->ReplaceAgentsNodeData.Dispatch(swap);

    EXPECT_EQ(first->NodeId(), (Vector2Int{2, 4}));
    EXPECT_EQ(SavedAgent(*second)->nodeId, (Vector2Int{1, 4}));
    EXPECT_EQ(Get<IGridModel>()->GetNodeEntityData(first)->GetNodeList(), NodesAt({{2, 4}}));
    EXPECT_EQ(Get<IGridModel>()->GetNodeEntityData(second)->GetNodeList(), NodesAt({{1, 4}}));
    EXPECT_EQ(StateAt({1, 4}), NodeState::Occupied);
    EXPECT_EQ(StateAt({2, 4}), NodeState::Occupied);
}

TEST_F(AgentLifecycleTest, MovingToATargetNodeMovesTheAgentThereAndNoAgentMovesNothing) {
    const auto agent = CreateAgent(1, {1, 4});
    const auto target = NodesAt({{3, 4}})[0];

    // The call without an agent comes first and must leave (3, 4) untouched, since the second call
    // still needs it free.
    context->commandBinder->RunCommand<MoveAgentToTargetNodeCommand>(std::shared_ptr<AgentRuntimeVO>(), target);
    context->commandBinder->RunCommand<MoveAgentToTargetNodeCommand>(agent, target);

    EXPECT_EQ(agent->NodeId(), (Vector2Int{3, 4}));
    EXPECT_EQ(SavedAgent(*agent)->nodeId, (Vector2Int{3, 4}));
    EXPECT_EQ(StateAt({1, 4}), NodeState::Available);
    EXPECT_EQ(StateAt({3, 4}), NodeState::Occupied);
}

}  // namespace
}  // namespace quarry::testing_gameplay
