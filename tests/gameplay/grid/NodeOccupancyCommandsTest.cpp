/*
 * Checks that the grid model's node records and the tables' node states stay in step as gates are
 * placed, moved, swapped and removed. A test lists a gate, describes its moves as pairs of old and
 * new node, binds them in the binder and executes the command under test. The later tests cover
 * the lookups from an entity to its saved record and from a runtime id to its entity, and the
 * placement step, which reports a move of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"
#include "gameplay/grid/EntityPlacement.hpp"
#include "gameplay/grid/RemoveEntityNodeDataCommand.hpp"
#include "gameplay/grid/SetNodesAsOccupiedCommand.hpp"
#include "gameplay/grid/SetOccupiedNodesToAvailableCommand.hpp"
#include "gameplay/queries/EntityListModels.hpp"
#include "gameplay/queries/GetEntityRuntimeVOByEntityTypeFunction.hpp"
#include "gameplay/queries/GetEntityRuntimeVOByRuntimeIdFunction.hpp"
#include "gameplay/queries/GetPlayerEntityDataByRuntimeVOFunction.hpp"
#include "model/config/ConfigDataSet.hpp"
#include "model/grid/GridLevelTables.hpp"
#include "model/grid/GridModel.hpp"
#include "model/grid/LocalNode.hpp"
#include "model/lists/GateListModel.hpp"
#include "model/lists/ListModelFixture.hpp"
#include "model/records/PlayerGateData.hpp"
#include "model/runtime/AgentBubbleRuntimeVO.hpp"
#include "model/support/GridTestScene.hpp"
#include "toolkit/ScopedConnection.hpp"

namespace quarry {
namespace {

using Nodes = std::vector<std::shared_ptr<Node>>;

/// A 6 x 4 grid at the origin whose views stand under the grid object, listed gates of one node each, and the
/// grid view's listeners on the node-state lists.
class NodeOccupancyCommandsTest : public testing_lists::ListModelFixture {
protected:
    NodeOccupancyCommandsTest() {
        resources.Write(ConfigDataSet::kGateDataPath, R"({"dict": [
            {"configId": "gate_stone", "name": "Stone Gate", "ageType": 5}]})");
        gates = Make<GateListModel>();
        tables->Init(testing_model::MakeGridScene({{6, 4}}));
        gridModel->SetView(tables);
        binder->Bind<IGridModel>().ToValue(gridModel);
        binder->Bind<GridSignals>().ToValue(gridSignals);
        binder->Bind<IGateListModel>().ToValue(gates);
        // Of the entity lists bound here just the gate list is real; the null ones make the
        // lookups cope with a model that is not there.
        binder->Bind<IStationListModel>().ToValue(nullptr);
        binder->Bind<IResourceListModel>().ToValue(nullptr);
        binder->Bind<IAgentListModel>().ToValue(nullptr);
        binder->Bind<IForgeListModel>().ToValue(nullptr);
        // Node lists sent on these two signals are what marks nodes occupied or available in the
        // tables.
        connections.push_back(
            gridSignals->SetOccupiedNodeList.AddListener([this](const Nodes& nodes) { tables->SetOccupied(nodes); }));
        connections.push_back(
            gridSignals->SetAvailableNodeList.AddListener([this](const Nodes& nodes) { tables->SetAvailable(nodes); }));
    }

    // Lists a gate at the node and gives its fake view a scene object. It sends no move, so a test
    // still has to run a command to occupy the node.
    std::shared_ptr<GateRuntimeVO> PlaceGate(Vector2Int nodeId) {
        auto gate = Place<PlayerGateData>(*gates, "gate_stone", nodeId);
        auto view = std::dynamic_pointer_cast<testing_model::FakeEntityView>(gate->BaseView());
        view->sceneObject = grid->CreateChild("gate");
        // Node y runs along z, so node (4, 3) stands at local position (4, 0, 3).
        view->sceneObject->GetTransform().SetLocalPosition(
            {static_cast<float>(nodeId.x), 0.0f, static_cast<float>(nodeId.y)});
        // A single local node makes the gate cover just the node it stands on. It is built from
        // the scene object, which therefore has to be assigned first.
        view->localNodes.push_back(LocalNode::Instantiate(*view->sceneObject, 0, 0));
        return gate;
    }

    // Equal from and to describe a first placement, where no other node has to be given up.
    static std::shared_ptr<NodeMovementData> Move(const GateRuntimeVO& gate, Vector2Int from, Vector2Int to) {
        auto movement = std::make_shared<NodeMovementData>();
        movement->entityType = EntityType::Gate;
        movement->entityRuntimeId = gate.RuntimeId();
        movement->oldNodeId = from;
        movement->newNodeId = to;
        return movement;
    }

    template <typename TCommand>
    void Run(std::vector<std::shared_ptr<NodeMovementData>> moves) {
        auto container = std::make_shared<NodeMovementInfoContainer>();
        container->list = std::move(moves);
        binder->Bind<NodeMovementInfoContainer>().ToValue(container);
        binder->Instantiate<TCommand>()->Execute();
        // MoveSucceeds calls Run twice in a row; without this the second container would be bound
        // while the first still was.
        binder->Unbind<NodeMovementInfoContainer>();
    }

    // The two steps of a successful move, in their order.
    void MoveSucceeds(std::vector<std::shared_ptr<NodeMovementData>> moves) {
        // This run gets a copy of the list and the next one the list itself, but both share the
        // same movement objects.
        Run<SetOccupiedNodesToAvailableCommand>(moves);
        Run<SetNodesAsOccupiedCommand>(std::move(moves));
    }

    // Gives the tables' own node, so comparing a record with Nodes{At(x, y)} compares pointers,
    // and an equal copy of a node would fail.
    [[nodiscard]] std::shared_ptr<Node> At(std::int32_t x, std::int32_t y) const {
        return tables->GetNode(Vector2Int{x, y});
    }

    // Must stay above tables, whose initialiser reads this object's transform: members are
    // initialised in declaration order.
    std::shared_ptr<engine::GameObject> grid = engine.GetScene().CreateGameObject("grid");
    std::shared_ptr<GridLevelTables> tables = std::make_shared<GridLevelTables>(grid->GetTransform());
    std::shared_ptr<GridModel> gridModel = std::make_shared<GridModel>();
    std::shared_ptr<GridSignals> gridSignals = std::make_shared<GridSignals>();
    std::shared_ptr<GateListModel> gates;
    // Declared last and so destroyed first, while the signals and tables used by the listeners
    // still exist.
    std::vector<toolkit::ScopedConnection> connections;
};

TEST_F(NodeOccupancyCommandsTest, PlacedEntityGetsItsRecordAndOccupiesItsNode) {
    const auto gate = PlaceGate({1, 1});
    Run<SetNodesAsOccupiedCommand>({Move(*gate, {1, 1}, {1, 1})});
    EXPECT_EQ(gridModel->GetNodeEntityData(gate)->GetNodeList(), (Nodes{At(1, 1)}));
    EXPECT_EQ(At(1, 1)->state, NodeState::Occupied);
}

// First goes from (1, 1) to (2, 1) and second the other way. Were the gates handled one after the
// other, first would occupy (2, 1) and second would then free it as its old node, leaving it
// available under a gate.
TEST_F(NodeOccupancyCommandsTest, SwapFreesBothOldNodesBeforeOccupyingAndCrossesTheRecords) {
    const auto first = PlaceGate({1, 1});
    const auto second = PlaceGate({2, 1});
    Run<SetNodesAsOccupiedCommand>({Move(*first, {1, 1}, {1, 1}), Move(*second, {2, 1}, {2, 1})});

    MoveSucceeds({Move(*first, {1, 1}, {2, 1}), Move(*second, {2, 1}, {1, 1})});

    EXPECT_EQ(gridModel->GetNodeEntityData(first)->GetNodeList(), (Nodes{At(2, 1)}));
    EXPECT_EQ(gridModel->GetNodeEntityData(second)->GetNodeList(), (Nodes{At(1, 1)}));
    EXPECT_EQ(At(1, 1)->state, NodeState::Occupied);
    EXPECT_EQ(At(2, 1)->state, NodeState::Occupied);
}

// Old and new node are the same, so the order inside MoveSucceeds decides the result: free, then
// occupy ends at Occupied, while the reverse would end at Available.
TEST_F(NodeOccupancyCommandsTest, MoveOntoItsOwnNodeStaysOccupied) {
    const auto gate = PlaceGate({3, 2});
    Run<SetNodesAsOccupiedCommand>({Move(*gate, {3, 2}, {3, 2})});
    MoveSucceeds({Move(*gate, {3, 2}, {3, 2})});
    EXPECT_EQ(At(3, 2)->state, NodeState::Occupied);
}

// The id belongs to no listed entity. Node (0, 0) is occupied by hand, so that freeing it by
// mistake would show.
TEST_F(NodeOccupancyCommandsTest, MoveOfAnUnlistedEntityFreesNothing) {
    At(0, 0)->SetOccupied();
    auto bubble = std::make_shared<NodeMovementData>();
    bubble->entityType = EntityType::Gate;
    bubble->entityRuntimeId = "bubble";
    Run<SetOccupiedNodesToAvailableCommand>({bubble});
    EXPECT_EQ(At(0, 0)->state, NodeState::Occupied);
}

TEST_F(NodeOccupancyCommandsTest, RemovingByNodeDropsTheRecordAndKeepsTheState) {
    const auto gate = PlaceGate({4, 3});
    Run<SetNodesAsOccupiedCommand>({Move(*gate, {4, 3}, {4, 3})});
    // This command works from a node id and not from a movement list, so the id is bound directly
    // and Run is not used.
    binder->Bind<Vector2Int>().ToValue(Vector2Int{4, 3});
    binder->Instantiate<RemoveEntityNodeDataCommand>()->Execute();
    EXPECT_EQ(gridModel->GetNodeEntityData(gate), nullptr);
    EXPECT_EQ(At(4, 3)->state, NodeState::Occupied);
}

TEST_F(NodeOccupancyCommandsTest, PlacedGateHasItsSavedRecordABubbleHasNone) {
    const auto gate = PlaceGate({1, 1});
    const auto functions = binder->GetInstance<IMVCFunctionBinder>();

    const auto record = functions->Run<std::shared_ptr<PlayerEntityBaseData>, GetPlayerEntityDataByRuntimeVOFunction>(
        std::shared_ptr<IEntityRuntimeVO>(gate));
    const auto bubbleRecord =
        functions->Run<std::shared_ptr<PlayerEntityBaseData>, GetPlayerEntityDataByRuntimeVOFunction>(
            std::shared_ptr<IEntityRuntimeVO>(std::make_shared<AgentBubbleRuntimeVO>()));

    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->runtimeId, gate->RuntimeId());
    EXPECT_EQ(bubbleRecord, nullptr);
}

// Searched for without a type, the id is found although other lists are null. Asked for as a
// Station, the same id gives null, because the station list is one of those.
TEST_F(NodeOccupancyCommandsTest, ARuntimeIdIsLookedUpInTheModelsBoundAndNoOthers) {
    const auto gate = PlaceGate({1, 1});
    const auto functions = binder->GetInstance<IMVCFunctionBinder>();

    // The inner parentheses keep the commas of the template arguments from splitting the macro's
    // arguments.
    EXPECT_EQ((functions->Run<std::shared_ptr<IEntityRuntimeVO>, GetEntityRuntimeVOByRuntimeIdFunction>(
                  std::string(gate->RuntimeId()))),
              gate);
    EXPECT_EQ((functions->Run<std::shared_ptr<IEntityRuntimeVO>, GetEntityRuntimeVOByEntityTypeFunction>(
                  EntityType::Station, std::string(gate->RuntimeId()))),
              nullptr);
}

TEST_F(NodeOccupancyCommandsTest, PlacementPutsTheViewOnItsNodeAndReportsItsOwnMove) {
    const auto gate = PlaceGate({2, 3});
    gate->SetEntityLevel(4);
    auto view = std::dynamic_pointer_cast<testing_model::FakeEntityView>(gate->BaseView());
    std::shared_ptr<NodeMovementInfoContainer> reported;
    // Listening has to start before Place, which reports during the call; reported is declared
    // first so that it outlives the listener.
    const toolkit::ScopedConnection listening = gridSignals->InitNodeOccupationComplete.AddListener(
        [&](const std::shared_ptr<NodeMovementInfoContainer>& container) { reported = container; });

    EntityPlacement::Place(*view, gate, *gridModel, *gridSignals);

    EXPECT_EQ(view->level, 4);
    EXPECT_EQ(view->nodeId, (Vector2Int{2, 3}));
    ASSERT_NE(reported, nullptr);
    ASSERT_EQ(reported->list.size(), 1u);
    EXPECT_EQ(reported->list[0]->oldNodeId, reported->list[0]->newNodeId);
}

}  // namespace
}  // namespace quarry
