/*
 * Covers how agents get work, share it and leave it, for rocks, gates and stations alike. A search
 * around the agent's node picks the assignee, an assignment links both value objects and both
 * saved records, and the unassign command undoes this. Each such change has the assignee's power
 * summed again from its listed agents and announced through the Mining signal, whose ids the
 * fixture collects in `mining`. The entity type passed along decides which handling runs, so a
 * type that agents do not mine leads to no change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/function/IMVCFunctionBinder.hpp"
#include "gameplay/assignment/GetAssigneeNeighboursByNodeIdFunction.hpp"
#include "gameplay/assignment/SearchAssigneeNeighboursDataContainer.hpp"
#include "gameplay/assignment/UnAssignFromAssigneeRoutingCommand.hpp"
#include "gameplay/support/AgentFixture.hpp"
#include "toolkit/ScopedConnection.hpp"

namespace quarry::testing_gameplay {
namespace {

class AssignmentTest : public AgentFixture {
protected:
    // The base set-up goes first so that the context is ready before a signal is fetched from it.
    void SetUp() override {
        AgentFixture::SetUp();
        // Keeps one id per signal, repeats included, so tests can count recalculations as well as
        // see whose they were.
        miningLink = Get<AssignableSignals>()->Mining.AddListener(
            [this](const std::shared_ptr<AssigneeData>& assignee) { mining.push_back(assignee->runtimeId); });
    }
    // Passes in a container that names just the agent. The handlers of the signal find the
    // neighbours and make the assignment, so the outcome is read from the agent, not from the
    // container.
    void SearchWork(const std::shared_ptr<AgentRuntimeVO>& agent) const {
        auto search = std::make_shared<SearchAssigneeNeighboursDataContainer>();
        search->assignorEntityRuntimeVO = agent;
        Get<AgentSignals>()->SearchAssignableNeighbours.Dispatch(search);
    }
    // The type comes from the caller and is not looked up from the agent, so it must match what
    // the agent works on; with another type the routing may do nothing.
    void UnAssign(EntityType assigneeType, const std::shared_ptr<AgentRuntimeVO>& agent) const {
        context->commandBinder->RunCommand<UnAssignFromAssigneeRoutingCommand>(
            assigneeType, std::shared_ptr<IEntityRuntimeVO>(agent));
    }
    [[nodiscard]] nlohmann::json SavedList(std::string_view key) const {
        return nlohmann::json::parse(Stored(key).value_or(R"({"list": []})"))["list"];
    }

    // Declared before the connection, so the vector is still alive when the connection whose
    // listener writes to it is destroyed.
    std::vector<std::string> mining;
    toolkit::ScopedConnection miningLink;
};

// --- First minable neighbour ---

/// An agent at (2, 3); Left is (3, 3), Right (1, 3), Up (2, 4), Down (2, 2).
struct NeighbourCase {
    const char* name;
    // Builds the surroundings and returns the entity the agent should pick, or null when it should
    // stay idle.
    std::function<std::shared_ptr<IEntityRuntimeVO>(AgentFixture&)> placeExpected;
};

class FirstNeighbourTest : public AssignmentTest, public testing::WithParamInterface<NeighbourCase> {};

TEST_P(FirstNeighbourTest, AgentWorksOnItsFirstMinableNeighbourOnly) {
    const auto expected = GetParam().placeExpected(*this);
    const auto agent = CreateAgent(1, {2, 3});
    // Creating an agent next to work does not assign it, so what is seen after the search is due
    // to the search.
    ASSERT_EQ(WorksOn(*agent), "idle");

    SearchWork(agent);

    EXPECT_EQ(WorksOn(*agent), expected ? expected->RuntimeId() : "idle");
}

INSTANTIATE_TEST_SUITE_P(InDirectionOrder, FirstNeighbourTest,
                         testing::Values(NeighbourCase{"MinedOutRockLeftGateBelow",
                                                       [](AgentFixture& f) -> std::shared_ptr<IEntityRuntimeVO> {
                                                           // At zero health the rock on the left can no longer
                                                           // be mined, so the search moves on past it and
                                                           // reaches the gate below.
                                                           f.AddRock({3, 3})->SetCurrentHealth(0.0);
                                                           return f.AddGate({2, 2});
                                                       }},
                                         NeighbourCase{"RightBeforeUpWhateverTheirPower",
                                                       [](AgentFixture& f) -> std::shared_ptr<IEntityRuntimeVO> {
                                                           f.AddStation({2, 4});
                                                           const auto right = f.AddRock({1, 3});
                                                           // A large power already on the right-hand rock must
                                                           // not push the agent to the station above: direction
                                                           // decides, not how well a target is manned.
                                                           right->SetAssignorTotalPower(100.0);
                                                           return right;
                                                       }},
                                         NeighbourCase{"NothingMinableBeside",
                                                       [](AgentFixture& f) -> std::shared_ptr<IEntityRuntimeVO> {
                                                           // Two columns away from (2, 3), so not a neighbour
                                                           // even though it lies in the same row.
                                                           f.AddRock({4, 3});
                                                           return nullptr;
                                                       }}),
                         [](const testing::TestParamInfo<NeighbourCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(AssignmentTest, MinableNeighboursOfAFreeNodeComeInDirectionOrderWithoutAnAgent) {
    const auto left = AddRock({3, 3});
    // The mined-out rock on the right drops out, which leaves left, up and down in the result.
    AddRock({1, 3})->SetCurrentHealth(0.0);
    const auto up = AddStation({2, 4});
    const auto down = AddGate({2, 2});

    const auto search =
        Get<IMVCFunctionBinder>()
            ->Run<std::shared_ptr<SearchAssigneeNeighboursDataContainer>, GetAssigneeNeighboursByNodeIdFunction>(
                Vector2Int{2, 3});

    // The node is free, so the container has no agent to name; the search works from the node id
    // alone.
    EXPECT_FALSE(search->assignorEntityRuntimeVO);
    EXPECT_EQ(search->assignableDataList, (std::vector<std::shared_ptr<IAssigneeData>>{left, up, down}));
}

// --- Mining power ---

TEST_F(AssignmentTest, PowerIsTheSumOfTheAgentsOnItAfterEveryChange) {
    const auto rock = AddRock({3, 3});
    const auto first = CreateAgent(1, {4, 3});
    const auto second = CreateAgent(2, {3, 4});

    Assign(first, rock);
    Assign(second, rock);
    // 2.0 for level 1 plus 3.0 for level 2; releasing the first then leaves 3.0.
    EXPECT_EQ(rock->AssignorTotalPower(), 5.0);

    UnAssign(EntityType::Resource, first);
    EXPECT_EQ(rock->AssignorTotalPower(), 3.0);
    EXPECT_EQ(WorksOn(*first), "idle");

    UnAssign(EntityType::Resource, second);
    EXPECT_EQ(rock->AssignorTotalPower(), 0.0);
    // Two assignments and two releases give four signals, one per change, including the release
    // that brings the power to 0.0.
    EXPECT_EQ(mining, std::vector<std::string>(4, rock->RuntimeId()));
}

TEST_F(AssignmentTest, ListedIdOfNoAgentAddsNoPowerAfterOneLine) {
    const auto rock = AddRock({3, 3});
    Assign(CreateAgent(2, {4, 3}), rock);
    // Puts an id into the rock's list without an agent behind it, bypassing the assignment, so the
    // next sum meets an entry it cannot resolve.
    rock->AssignEntity("agent-removed-without-release");
    log.Clear();

    // Asks for the sum directly, since the line above does not trigger one.
    Get<AssignableSignals>()->UpdateMiningPower.Dispatch(
        std::make_shared<AssigneeData>(rock->RuntimeId(), EntityType::Resource));

    // The real level 2 agent still counts with 3.0; the unknown id is logged and adds nothing.
    EXPECT_EQ(rock->AssignorTotalPower(), 3.0);
    EXPECT_EQ(ErrorCount(), 1U);
    EXPECT_TRUE(log.Contains("agent agent-removed-without-release works on"));
}

TEST_F(AssignmentTest, LinkAgreesInBothValueObjectsAndBothSavedRecordsAndListsAnAgentOnce) {
    const auto gate = AddGate({3, 3});
    const auto agent = CreateAgent(3, {4, 3});
    std::vector<std::pair<std::string, std::string>> assigned;
    toolkit::ScopedConnection assignLink =
        Get<AgentSignals>()->Assign.AddListener([&](const std::shared_ptr<IAssignorEntityRuntimeVO>& assignor,
                                                    const std::shared_ptr<IAssigneeEntityRuntimeVO>& assignee) {
            assigned.emplace_back(assignor->RuntimeId(), assignee->RuntimeId());
        });

    Assign(agent, gate);
    // A repeated assignment must not list the agent twice, or a level 3 agent's 4.0 would be
    // summed as 8.0.
    Assign(agent, gate);

    EXPECT_EQ(gate->GetAssignorEntityRuntimeIdList(), std::vector<std::string>{agent->RuntimeId()});
    EXPECT_EQ(gate->AssignorTotalPower(), 4.0);
    EXPECT_EQ(agent->GetAssigneeData()->entityType, EntityType::Gate);
    EXPECT_EQ(WorksOn(*agent), gate->RuntimeId());
    // Read from the stored text, so both halves of the link have been written out, not just
    // changed in memory.
    EXPECT_EQ(SavedList("AGENTS_DATA")[0]["assignee_data"]["runtime_id"], gate->RuntimeId());
    EXPECT_EQ(SavedList("GATES_DATA")[0]["assignor_runtime_id_list"], nlohmann::json::array({agent->RuntimeId()}));
    // The signal is heard for both calls, though the second changes nothing in the list; listeners
    // have to cope with a repeat.
    EXPECT_EQ(assigned.size(), 2U);
    EXPECT_EQ(assigned.front(), std::make_pair(agent->RuntimeId(), gate->RuntimeId()));
}

TEST_F(AssignmentTest, UnassigningUnlinksBothSavedRecordsAndNamesBothSides) {
    const auto station = AddStation({3, 3});
    const auto agent = CreateAgent(1, {4, 3});
    Assign(agent, station);
    std::vector<std::pair<std::string, std::string>> unassigned;
    toolkit::ScopedConnection unAssignLink =
        Get<AgentSignals>()->UnAssign.AddListener([&](const std::string& assignorId, const std::string& assigneeId) {
            unassigned.emplace_back(assignorId, assigneeId);
        });

    UnAssign(EntityType::Station, agent);

    EXPECT_EQ(unassigned, (std::vector{std::make_pair(agent->RuntimeId(), station->RuntimeId())}));
    EXPECT_TRUE(station->GetAssignorEntityRuntimeIdList().empty());
    // Both halves have to be cleared: a link left in one record would be picked up by the next
    // restore.
    EXPECT_TRUE(SavedList("AGENTS_DATA")[0]["assignee_data"].is_null());
    EXPECT_TRUE(SavedList("STATIONS_DATA")[0]["assignor_runtime_id_list"].empty());
}

TEST_F(AssignmentTest, LevelStopUnassignsEveryWorkingAgent) {
    const auto rock = AddRock({3, 3});
    // A second kind of assignee, so that one stop has to release agents through the handling of
    // rocks and of gates.
    const auto gate = AddGate({1, 1});
    const auto first = CreateAgent(1, {4, 3});
    const auto second = CreateAgent(2, {1, 2});
    Assign(first, rock);
    Assign(second, gate);

    Get<LevelSignals>()->Stop.Dispatch();

    EXPECT_EQ(WorksOn(*first), "idle");
    EXPECT_EQ(WorksOn(*second), "idle");
    EXPECT_EQ(rock->AssignorTotalPower(), 0.0);
    EXPECT_EQ(gate->AssignorTotalPower(), 0.0);
}

TEST_F(AssignmentTest, KindsAgentsDoNotMineRouteNowhere) {
    const auto rock = AddRock({3, 3});
    const auto agent = CreateAgent(1, {4, 3});
    Assign(agent, rock);
    // The assignment above has already announced mining once; clearing leaves just what the loop
    // causes.
    mining.clear();

    for (const EntityType kind : {EntityType::None, EntityType::Agent, EntityType::Environment, EntityType::Forge}) {
        SCOPED_TRACE(static_cast<int>(kind));
        UnAssign(kind, agent);
        // The id is that of a real rock with an agent on it, so it is the type alone that keeps
        // the request from having an effect.
        Get<AssignableSignals>()->UpdateMiningPower.Dispatch(std::make_shared<AssigneeData>(rock->RuntimeId(), kind));
    }

    EXPECT_EQ(WorksOn(*agent), rock->RuntimeId());
    EXPECT_EQ(rock->AssignorTotalPower(), 2.0);
    EXPECT_TRUE(mining.empty());
}

}  // namespace
}  // namespace quarry::testing_gameplay
