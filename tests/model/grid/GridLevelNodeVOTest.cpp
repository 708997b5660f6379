/*
 * Tests the node table of a level: the order and placing of generated nodes, the lookup by id and
 * by local position, and the choice of a free slot. MakeTable builds each table from a size, a
 * first row and a list of slots, on a grid object that a case may move beforehand. Nodes are
 * shared, so a state set on a node is seen by the table that holds it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "model/config/LevelVO.hpp"
#include "model/grid/GridLevelNodeVO.hpp"
#include "model/grid/Node.hpp"

namespace {

using quarry::GridLevelNodeVO;
using quarry::LevelVO;
using quarry::Node;
using quarry::NodeState;
using quarry::Vector2Int;

class GridLevelNodeVOTest : public testing::Test {
protected:
    // Size and slots must be in the level before Initialize, and the nodes exist only after
    // GenerateGrid. The level is local to this function, so the table has to work without it
    // afterwards.
    GridLevelNodeVO MakeTable(Vector2Int size, std::int32_t firstRow, std::vector<Vector2Int> slots = {}) {
        LevelVO level;
        level.gridSize = size;
        for (Vector2Int slot : slots) {
            level.agentCreationSlotDataList.push_back({slot, NodeState::Available});
        }
        GridLevelNodeVO table;
        table.Initialize(level, grid->GetTransform());
        table.GenerateGrid(firstRow);
        return table;
    }

    engine::Engine engine;
    std::shared_ptr<engine::GameObject> grid = engine.GetScene().CreateGameObject("grid");
};

TEST_F(GridLevelNodeVOTest, NodesAreCreatedColumnByColumnFromTheFirstRow) {
    // Moved before the table is built, so the centres include the offset: node (2, 5) lies at x =
    // 10 + 2 = 12 and z = 20 + 5 = 25.
    grid->GetTransform().SetLocalPosition({10, 0, 20});
    const GridLevelNodeVO table = MakeTable({3, 2}, 4);

    std::vector<Vector2Int> ids;
    for (const auto& [key, node] : table.GetNodeDataList()) {
        ids.push_back(node->id);
        EXPECT_FALSE(node->isActive);
        EXPECT_EQ(node->state, NodeState::Available);
        EXPECT_EQ(node->scale, (engine::Vector3{1.0f, 0.1f, 1.0f}));
    }
    // Two rows starting at 4 give rows 4 and 5, so an id in row 3 finds nothing.
    const std::vector<Vector2Int> expected{{0, 4}, {0, 5}, {1, 4}, {1, 5}, {2, 4}, {2, 5}};
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(table.GetNode(Vector2Int{2, 5})->center, (engine::Vector3{12, 0, 25}));
    EXPECT_EQ(table.GetNode(Vector2Int{0, 3}), nullptr);
}

TEST_F(GridLevelNodeVOTest, LocalPositionFindsTheNodeByTheIdRule) {
    const GridLevelNodeVO table = MakeTable({3, 5}, 0);
    // Halves go to the even neighbour: 0.5 becomes 0 and 2.5 becomes 2, while 1.5 becomes 2 and
    // 3.5 becomes 4. Rounding halves upwards would give node (1, 3) here.
    EXPECT_EQ(table.GetNode(engine::Vector3{0.5f, 0, 2.5f})->id, (Vector2Int{0, 2}));
    EXPECT_EQ(table.GetNode(engine::Vector3{1.5f, 0, 3.5f})->id, (Vector2Int{2, 4}));
    EXPECT_EQ(table.GetNode(engine::Vector3{5, 0, 0}), nullptr);
}

TEST_F(GridLevelNodeVOTest, FirstListedFreeSlotWinsEvenWhenALaterOneWasFreedFirst) {
    const GridLevelNodeVO table = MakeTable({3, 3}, 0, {{2, 2}, {0, 0}, {1, 1}});
    const auto first = table.GetNode(Vector2Int{2, 2});
    const auto second = table.GetNode(Vector2Int{0, 0});
    const auto third = table.GetNode(Vector2Int{1, 1});
    EXPECT_TRUE(first->isSlot && second->isSlot && third->isSlot);
    EXPECT_FALSE(table.GetNode(Vector2Int{1, 0})->isSlot);

    GridLevelNodeVO::SetOccupied({first, second, third});
    EXPECT_EQ(table.GetAvailableSlot(), nullptr);

    // The slot at (1, 1) is freed before the one at (0, 0), but (0, 0) stands earlier in the
    // level's list and wins. The first listed slot, (2, 2), is still occupied and is passed over.
    GridLevelNodeVO::SetAvailable({third});
    GridLevelNodeVO::SetAvailable({second});
    EXPECT_EQ(table.GetAvailableSlot(), second);
}

}  // namespace
