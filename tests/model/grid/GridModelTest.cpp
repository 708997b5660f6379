/*
 * Exercises the records a GridModel keeps of which entity stands on which nodes, and the neighbour
 * queries built on them. Node objects come from the tables that the model uses as its view, so a
 * state set on a node in a test is what the model sees. Records and node states are separate: a
 * test that needs an Occupied node sets that state itself or adds the node as decoration.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "model/config/LevelSceneVO.hpp"
#include "model/config/LevelVO.hpp"
#include "model/grid/GridLevelTables.hpp"
#include "model/grid/GridModel.hpp"
#include "model/grid/Node.hpp"
#include "model/runtime/GateRuntimeVO.hpp"
#include "model/support/GridTestScene.hpp"

namespace {

using quarry::GateRuntimeVO;
using quarry::GridLevelTables;
using quarry::GridModel;
using quarry::Node;
using quarry::NodeState;
using quarry::Vector2Int;
using quarry::testing_model::NodeIds;

// A 4 x 4 grid at the origin, its one level current.
class GridModelTest : public testing::Test {
protected:
    // The members declared below are already initialised when this body runs. The tables get their
    // scene before the model gets them as its view.
    GridModelTest() {
        tables->Init(quarry::testing_model::MakeGridScene({{4, 4}}));
        model.SetView(tables);
    }

    std::shared_ptr<Node> At(std::int32_t x, std::int32_t y) const { return tables->GetNode(Vector2Int{x, y}); }

    engine::Engine engine;
    std::shared_ptr<engine::GameObject> grid = engine.GetScene().CreateGameObject("grid");
    std::shared_ptr<GridLevelTables> tables = std::make_shared<GridLevelTables>(grid->GetTransform());
    GridModel model;
    std::shared_ptr<GateRuntimeVO> gate = std::make_shared<GateRuntimeVO>();
    std::shared_ptr<GateRuntimeVO> other = std::make_shared<GateRuntimeVO>();
};

TEST_F(GridModelTest, AddingTwiceKeepsOneRecordWithTheSecondNodes) {
    model.AddNodeEntityData({At(0, 0)}, gate);
    // The second call for the same entity replaces its node list and does not extend it, so (0, 0)
    // loses its owner.
    model.AddNodeEntityData({At(1, 1), At(1, 2)}, gate);

    ASSERT_EQ(model.NodeEntityDataList().size(), 1u);
    EXPECT_EQ(model.GetNodeEntityData(gate)->GetNodeList(), (std::vector{At(1, 1), At(1, 2)}));
    EXPECT_EQ(model.GetNodeEntityData(At(0, 0)), nullptr);
}

TEST_F(GridModelTest, RemovingARecordKeepsTheNodeStates) {
    At(2, 2)->SetOccupied();
    model.AddNodeEntityData({At(2, 2)}, gate);

    // One node id is enough to find the record and drop it for the whole entity.
    model.RemoveEntityNodeData({2, 2});

    EXPECT_EQ(model.GetNodeEntityData(gate), nullptr);
    // Dropping the record does not free the node; code that wants it empty again has to change the
    // state as well.
    EXPECT_EQ(At(2, 2)->state, NodeState::Occupied);
}

TEST_F(GridModelTest, DecorationOccupiesWithoutARecord) {
    // No value object is passed here, so there is no entity that a record could name.
    model.AddOccupiedEnvironmentNodes({At(3, 3)});
    EXPECT_EQ(At(3, 3)->state, NodeState::Occupied);
    EXPECT_TRUE(model.NodeEntityDataList().empty());
}

TEST_F(GridModelTest, EmptyNeighboursOmitMissingAndOccupiedNodes) {
    At(1, 0)->SetOccupied();
    // (0, 0) has no Right and no Down neighbour; Left (1, 0) is Occupied.
    EXPECT_EQ(NodeIds(model.GetEmptyNodeNeighboursList(Vector2Int{0, 0})), (std::vector<Vector2Int>{{0, 1}}));
}

TEST_F(GridModelTest, EmptyNeighboursOfAnEntityFollowItsRecordOrder) {
    // An entity without a record gives an empty list, not an error.
    EXPECT_TRUE(model.GetEmptyNodeNeighboursList(gate).empty());
    model.AddNodeEntityData({At(3, 3), At(0, 3)}, gate);
    // From (3, 3), Left (4, 3) and Up (3, 4) are off the grid, which leaves Right (2, 3) and Down
    // (3, 2). From (0, 3), Right and Up are missing, which leaves Left (1, 3) and Down (0, 2). The
    // nodes keep the order in which they were recorded, (3, 3) first.
    const std::vector<Vector2Int> expected{{2, 3}, {3, 2}, {1, 3}, {0, 2}};
    EXPECT_EQ(NodeIds(model.GetEmptyNodeNeighboursList(gate)), expected);
}

TEST_F(GridModelTest, AnEntityOnTwoSidesIsListedTwice) {
    model.AddNodeEntityData({At(2, 1), At(1, 2)}, gate);
    model.AddNodeEntityData({At(1, 0)}, other);

    // Around (1, 1): Left (2, 1) is the gate, Right (0, 1) has no record, Up (1, 2) is the gate
    // again, Down (1, 0) is the other entity. The result holds one entry per side and does not
    // merge duplicates.
    const auto neighbours = model.GetNodeEntityNeighboursList(Vector2Int{1, 1});

    ASSERT_EQ(neighbours.size(), 3u);
    EXPECT_EQ(neighbours[0]->GetRuntimeVO(), gate);
    EXPECT_EQ(neighbours[1]->GetRuntimeVO(), gate);
    EXPECT_EQ(neighbours[2]->GetRuntimeVO(), other);
}

}  // namespace
