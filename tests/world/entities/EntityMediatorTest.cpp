/*
 * Sends the shared signals by hand and checks how an entity's mediator answers them on its view,
 * on the info canvases and in the node occupation data. The base fixture subscribes before a test
 * body runs and collects what is dispatched, so a test arranges a gate, sends `InitEntity` or
 * `Removed` and compares the collected values. The derived fixture adds a registered agent and a
 * gate recorded on two nodes, for `Assign` and `UnAssign`. A view has to be initialised before the
 * signal goes out, since that is what registers it and gives it a mediator to hear it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "model/grid/NodeMovementInfoContainer.hpp"
#include "model/runtime/AgentRuntimeVO.hpp"
#include "model/runtime/GateRuntimeVO.hpp"
#include "toolkit/ScopedConnection.hpp"
#include "world/support/WorldFixture.hpp"

namespace quarry {
namespace {

using testing_world::TestAgentMediator;
using testing_world::TestGateMediator;

/// Records what reaches the info canvases and the occupation rule.
class EntityMediatorTest : public testing_world::WorldFixture {
protected:
    // Both lambdas capture `this` and write to the members below, so the connections are kept as
    // members too and end together with the fixture.
    EntityMediatorTest() {
        listening.emplace_back(uiSignals->AddEntityToCanvas.AddListener(
            [this](const std::shared_ptr<IEntityRuntimeVO>& runtimeVO) { added.push_back(runtimeVO); }));
        listening.emplace_back(gridSignals->InitNodeOccupationComplete.AddListener(
            [this](const std::shared_ptr<NodeMovementInfoContainer>& moves) { occupations.push_back(moves); }));
    }

    /// A gate whose view stands elsewhere and is registered, as the level load leaves it.
    PlacedGate RegisteredGate(Vector2Int nodeId, Vector2Int standsOn = {0, 0}) {
        // The position is set before `Initialize`, because registration reads the view's node from
        // the transform. With the default, a gate meant for (3, 2) registers on (0, 0), so a later
        // placement shows as a change. The id's y goes to the world's z axis.
        PlacedGate gate = MakeGate(nodeId);
        gate.view->GetTransform().SetLocalPosition(
            {static_cast<float>(standsOn.x), 0.0f, static_cast<float>(standsOn.y)});
        gate.view->Initialize();
        return gate;
    }

    std::vector<toolkit::ScopedConnection> listening;
    std::vector<std::shared_ptr<IEntityRuntimeVO>> added;
    std::vector<std::shared_ptr<NodeMovementInfoContainer>> occupations;
};

TEST_F(EntityMediatorTest, PlacementPutsTheViewOnItsNodeOnceAndAddsItsInfoElement) {
    const PlacedGate gate = RegisteredGate({3, 2});
    gate.runtimeVO->SetEntityLevel(4);
    EXPECT_EQ(gate.view->GetNodeId(), (Vector2Int{0, 0})) << "registration works out the node it stands on";

    gridSignals->InitEntity.Dispatch();

    EXPECT_EQ(gate.view->GetLevel(), 4);
    EXPECT_EQ(gate.view->GetNodeId(), (Vector2Int{3, 2}));
    EXPECT_EQ(gate.view->GetTransform().Position(), grid->GetNode(Vector2Int{3, 2})->center);
    ASSERT_EQ(occupations.size(), 1U);
    // Old and new id are both the target node: the movement data is taken after the view got its
    // node, so the (0, 0) from registration does not show up as a node being left.
    EXPECT_EQ(occupations[0]->list[0]->oldNodeId, (Vector2Int{3, 2}));
    EXPECT_EQ(occupations[0]->list[0]->newNodeId, (Vector2Int{3, 2}));
    EXPECT_EQ(added, std::vector<std::shared_ptr<IEntityRuntimeVO>>{gate.runtimeVO});
}

TEST_F(EntityMediatorTest, SecondInitialisationPlacesOnlyViewsRegisteredSince) {
    const PlacedGate first = RegisteredGate({3, 2});
    gridSignals->InitEntity.Dispatch();
    // Moves the placed view off its node by hand. A repeated placement would pull it back to the
    // centre of (3, 2), which makes an unwanted second pass visible.
    first.view->GetTransform().SetLocalPosition({5.0f, 0.0f, 0.0f});
    const PlacedGate second = RegisteredGate({1, 1});

    gridSignals->InitEntity.Dispatch();

    EXPECT_EQ(first.view->GetTransform().Position(), (engine::Vector3{5.0f, 0.0f, 0.0f})) << "not placed again";
    EXPECT_EQ(second.view->GetNodeId(), (Vector2Int{1, 1}));
    // `added` is not cleared between the two dispatches, so a repeat for the first gate would give
    // three entries instead of two.
    EXPECT_EQ(added, (std::vector<std::shared_ptr<IEntityRuntimeVO>>{first.runtimeVO, second.runtimeVO}));
}

TEST_F(EntityMediatorTest, ViewThatCannotBePlacedOnlyLogs) {
    struct Case {
        const char* name;
        bool listed;
        Vector2Int nodeId;
    };
    for (const Case& c : {Case{"no value object", false, {1, 1}}, Case{"a node off the grid", true, {9, 9}}}) {
        SCOPED_TRACE(c.name);
        const PlacedGate gate = RegisteredGate(c.nodeId, {2, 2});
        // The id is swapped after registration, so the lookup finds no value object although (1,
        // 1) is a proper node. The other row keeps its value object and fails on the node instead,
        // so each row has one cause.
        if (!c.listed) {
            gate.view->SetRuntimeId("runtime-id-of-nothing");
        }
        // The log keeps growing over the rows, so each row compares with its own starting count.
        // The two recording vectors are simply emptied.
        const std::size_t linesBefore = ErrorLines("EntityPlacement");
        occupations.clear();
        added.clear();

        gridSignals->InitEntity.Dispatch();

        EXPECT_EQ(ErrorLines("EntityPlacement"), linesBefore + 1);
        EXPECT_EQ(gate.view->GetTransform().Position(), (engine::Vector3{2.0f, 0.0f, 2.0f}));
        EXPECT_TRUE(occupations.empty());
        EXPECT_TRUE(added.empty());
    }
    // Looks at the last entry, so the off-grid row has to stay last in the table.
    EXPECT_NE(log.Entries().back().message.find("(9, 9)"), std::string::npos) << "the line names the node";
}

TEST_F(EntityMediatorTest, RemovalOfAnotherEntityLeavesTheViewAlone) {
    const PlacedGate gate = RegisteredGate({3, 2});
    // This gate's view is never initialised; just its value object is needed, as the subject of a
    // removal that the registered gate must ignore.
    const PlacedGate other = MakeGate({1, 1});

    assignableSignals->Removed.Dispatch(other.runtimeVO);

    EXPECT_TRUE(pool->released.empty());
    EXPECT_TRUE(gate.view->registeredWithContext());
    EXPECT_NE(gate.view->GetGameObject().GetComponent<TestGateMediator>(), nullptr);
}

TEST_F(EntityMediatorTest, RemovalOfItsOwnEntityPoolsTheViewThenLeavesTheCanvas) {
    const PlacedGate gate = RegisteredGate({3, 2});
    gridSignals->InitEntity.Dispatch();
    // A snapshot of the view taken inside the canvas signal, which is how the order of the
    // teardown is checked. The flags start as true, the state before removal, and all three must
    // read false by the time the canvas hears of it.
    struct SeenAtRemoval {
        bool registered = true;
        bool active = true;
        bool hasMediator = true;
    };
    std::vector<SeenAtRemoval> seen;
    listening.emplace_back(uiSignals->RemoveEntityFromCanvas.AddListener([&](const std::shared_ptr<IEntityRuntimeVO>&) {
        seen.push_back({gate.view->registeredWithContext(), gate.view->GetGameObject().IsActiveSelf(),
                        gate.view->GetGameObject().GetComponent<TestGateMediator>() != nullptr});
    }));

    assignableSignals->Removed.Dispatch(gate.runtimeVO);
    engine.RunFrame(testing_world::kFrame);
    assignableSignals->Removed.Dispatch(gate.runtimeVO);

    ASSERT_EQ(seen.size(), 1U) << "the mediator is gone: a second removal reaches nobody";
    EXPECT_FALSE(seen[0].registered);
    EXPECT_FALSE(seen[0].active);
    EXPECT_FALSE(seen[0].hasMediator);
    // Two removals were sent for the same value object, yet the pool received the view once.
    EXPECT_EQ(pool->released, std::vector<std::shared_ptr<engine::Object>>{gate.view});
}

class AssignorMediatorTest : public EntityMediatorTest {
protected:
    AssignorMediatorTest() {
        // Members are built before this body runs, so agent and gate exist here. The gate's view
        // stays unregistered: the assignment needs the gate's nodes, and these come from the
        // record added to the grid model next.
        agent.view->Initialize();
        gridModel->AddNodeEntityData({grid->GetNode(Vector2Int{3, 3}), grid->GetNode(Vector2Int{4, 3})},
                                     gate.runtimeVO);
    }

    PlacedAgent agent = MakeAgent({1, 3});
    PlacedGate gate = MakeGate({3, 3});
};

TEST_F(AssignorMediatorTest, OwnAssignmentTurnsTheViewToTheClosestNode) {
    agentSignals->Assign.Dispatch(agent.runtimeVO, gate.runtimeVO);

    ASSERT_EQ(agent.view->assignments.size(), 1U);
    // From the agent's node (1, 3) the gate's nodes (3, 3) and (4, 3) are two and three steps
    // away, so the first is chosen. `centerNode` in the next check is the agent's own node, not
    // the gate's.
    EXPECT_EQ(agent.view->assignments[0].assigneeCenterPosition, grid->GetNode(Vector2Int{3, 3})->center);
    EXPECT_EQ(agent.view->assignments[0].centerNode, grid->GetNode(Vector2Int{1, 3}));
}

TEST_F(AssignorMediatorTest, AssignmentWithoutOwnAgentOrNodesCallsNothing) {
    const PlacedAgent other = MakeAgent({0, 0});
    const PlacedGate unrecorded = MakeGate({5, 0});
    const PlacedAgent offGrid = MakeAgent({8, 8});
    // Registered so that its mediator does hear the signal. Without this the empty list at the end
    // would say nothing about the missing node.
    offGrid.view->Initialize();

    // Each dispatch lacks one thing: the first names an agent other than the registered ones, the
    // second a gate with no nodes in the grid model, the third an agent whose own node is not on
    // the grid.
    agentSignals->Assign.Dispatch(other.runtimeVO, gate.runtimeVO);
    agentSignals->Assign.Dispatch(agent.runtimeVO, unrecorded.runtimeVO);
    agentSignals->Assign.Dispatch(offGrid.runtimeVO, gate.runtimeVO);

    EXPECT_TRUE(agent.view->assignments.empty());
    EXPECT_TRUE(offGrid.view->assignments.empty());
}

TEST_F(AssignorMediatorTest, UnassignmentReachesOnlyItsOwnAgent) {
    agentSignals->UnAssign.Dispatch("someone-else", gate.runtimeVO->RuntimeId());
    EXPECT_EQ(agent.view->unassignments, 0);
    // The match is made on the agent's id alone, so an assignee id that belongs to nothing still
    // gets through.
    agentSignals->UnAssign.Dispatch(agent.runtimeVO->RuntimeId(), "any assignee");
    EXPECT_EQ(agent.view->unassignments, 1);
}

}  // namespace
}  // namespace quarry
