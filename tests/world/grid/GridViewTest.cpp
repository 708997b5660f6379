/*
 * Tests the node tables that the grid view builds from a scene's levels and the floor tiles that
 * go with them. Tests either use the grid set up by the fixture or call Init with a scene of their
 * own, which replaces it. Lookups go by node id, by point or by level, and give null where nothing
 * exists. Tiles follow their nodes' active flag when a frame runs, so those tests run one before
 * looking.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/ShapeRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "model/grid/Node.hpp"
#include "world/support/WorldFixture.hpp"

namespace quarry {
namespace {

using testing_model::MakeGridScene;

class GridViewTest : public testing_world::WorldFixture {
protected:
    // The tiles in table order, or an empty list when there is no "Tiles" child. The pointers are
    // raw and Init replaces the tiles, so fetch the list again after it.
    [[nodiscard]] std::vector<engine::GameObject*> Tiles() const {
        const engine::GameObject* tiles = grid->GetGameObject().FindChild("Tiles");
        return tiles ? tiles->GetChildren() : std::vector<engine::GameObject*>{};
    }
};

TEST_F(GridViewTest, LevelsStackTheirRowsInListOrder) {
    const auto scene = MakeGridScene({{3, 4}, {3, 6}, {3, 5}});
    grid->Init(scene);

    struct Row {
        std::size_t level;
        std::int32_t firstRow;
        std::int32_t lastRow;
    };
    // Heights 4, 6 and 5 add up to rows 0 to 3, 4 to 9 and 10 to 14.
    for (const Row& row : {Row{0, 0, 3}, Row{1, 4, 9}, Row{2, 10, 14}}) {
        SCOPED_TRACE(row.level);
        const GridLevelNodeVO* table = grid->GetLevelNodeListVO(scene->levelList[row.level]);
        ASSERT_NE(table, nullptr);
        EXPECT_NE(table->GetNode(Vector2Int{0, row.firstRow}), nullptr);
        EXPECT_NE(table->GetNode(Vector2Int{2, row.lastRow}), nullptr);
        // Each table holds only its own rows, numbered across the whole grid: row 3 belongs to
        // level 0 and is missing from level 1.
        EXPECT_EQ(table->GetNode(Vector2Int{0, row.firstRow - 1}), nullptr);
        EXPECT_EQ(table->GetNode(Vector2Int{0, row.lastRow + 1}), nullptr);
    }
}

TEST_F(GridViewTest, NodeOnlyInAnotherLevelIsFoundThere) {
    // Level 0 is 6 wide with rows 0 to 3, level 1 is 3 wide with rows 4 to 9. Node (5, 2)
    // therefore exists only in level 0, while level 1 is the current one.
    const auto scene = MakeGridScene({{6, 4}, {3, 6}});
    scene->currentLevelVO = scene->levelList[1];
    grid->Init(scene);

    const std::shared_ptr<Node> node = grid->GetNode(Vector2Int{5, 2});
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node, grid->GetLevelNodeListVO(scene->levelList[0])->GetNode(Vector2Int{5, 2}));
    // The point goes to the nearest node: x 5.2 to 5 and z 1.8 to 2.
    EXPECT_EQ(grid->GetNode(engine::Vector3{5.2f, 0.0f, 1.8f}), node) << "by a point in grid space too";
    EXPECT_EQ(grid->GetNode(Vector2Int{6, 2}), nullptr);
    EXPECT_EQ(grid->GetSettings()->height, 6) << "the current level's settings";
}

TEST_F(GridViewTest, NothingIsThereBeforeInit) {
    // A second view under the fixture's grid, because the fixture's own has already been
    // initialised.
    const auto fresh = grid->GetGameObject().CreateChild("Fresh")->AddComponent<GridView>();
    const auto scene = MakeGridScene({{2, 2}});

    EXPECT_EQ(fresh->GetNode(Vector2Int{0, 0}), nullptr);
    EXPECT_EQ(fresh->GetNode(engine::Vector3{}), nullptr);
    EXPECT_EQ(fresh->GetNodeDataList(), nullptr);
    EXPECT_EQ(fresh->GetLevelNodeListVO(), nullptr);
    EXPECT_EQ(fresh->GetLevelNodeListVO(scene->levelList[0]), nullptr);
    EXPECT_FALSE(fresh->GetSettings().has_value());
    EXPECT_EQ(fresh->GetAvailableSlot(), nullptr);
    // An empty list before Init must be accepted without effect.
    fresh->SetOccupied({});
    EXPECT_EQ(fresh->GetGameObject().FindChild("Tiles"), nullptr);
}

TEST_F(GridViewTest, LaterInitReplacesTablesAndTiles) {
    // Holding the old node keeps its memory in use, so a new node cannot get the same address and
    // the comparison below means something.
    const std::shared_ptr<Node> old = grid->GetNode(Vector2Int{0, 0});
    const engine::GameObject* oldTiles = grid->GetGameObject().FindChild("Tiles");
    ASSERT_EQ(Tiles().size(), 24U);

    grid->Init(MakeGridScene({{2, 3}}));
    engine.RunFrame(testing_world::kFrame);

    EXPECT_NE(grid->GetNode(Vector2Int{0, 0}), old);
    EXPECT_EQ(grid->GetNode(Vector2Int{5, 3}), nullptr);
    EXPECT_NE(grid->GetGameObject().FindChild("Tiles"), oldTiles);
    // One tile for each node of the new 2 by 3 level, with none of the former 24 left.
    EXPECT_EQ(Tiles().size(), 6U);
}

TEST_F(GridViewTest, TilesShowTheirNodesInCheckerTonesAndSlotsInSand) {
    auto scene = MakeGridScene({{2, 2}});
    // Added before Init, which is when the scene's slots are read.
    scene->levelList[0]->agentCreationSlotDataList.push_back({Vector2Int{1, 1}, NodeState::Available});
    grid->Init(scene);
    const std::vector<engine::GameObject*> tiles = Tiles();
    ASSERT_EQ(tiles.size(), 4U);
    const auto colorOf = [&](std::size_t index) {
        return tiles[index]->GetComponent<engine::ShapeRenderer>()->GetColor();
    };

    // Tiles follow the table's order: (0,0), (0,1), (1,0), (1,1).
    EXPECT_NE(colorOf(0), colorOf(1));
    // The tone depends on whether x + y is even or odd: (0,1) and (1,0) are both odd. (1,1) is
    // even like (0,0), so only its slot can make it differ.
    EXPECT_EQ(colorOf(1), colorOf(2));
    EXPECT_NE(colorOf(3), colorOf(0)) << "the slot is sand, not the tone of its parity";
    EXPECT_NE(colorOf(3), colorOf(1));
    const auto shape = tiles[2]->GetComponent<engine::ShapeRenderer>();
    EXPECT_EQ(shape->Kind(), engine::ShapeKind::Quad);
    // Slightly less than the spacing of 1 between nodes, which leaves a narrow gap between tiles.
    EXPECT_FLOAT_EQ(shape->Size().x, 0.96f);
    EXPECT_EQ(tiles[2]->GetTransform().Position(), (engine::Vector3{1.0f, 0.0f, 0.0f}));
}

TEST_F(GridViewTest, TileIsActiveExactlyWhileItsNodeIs) {
    const std::vector<engine::GameObject*> tiles = Tiles();
    EXPECT_FALSE(tiles[0]->IsActiveSelf()) << "nodes start inactive";

    // The flag is written straight to the node without telling the view; the next frame picks it
    // up, and only for that node's tile.
    grid->GetNode(Vector2Int{0, 0})->isActive = true;
    engine.RunFrame(testing_world::kFrame);
    EXPECT_TRUE(tiles[0]->IsActiveSelf());
    EXPECT_FALSE(tiles[1]->IsActiveSelf());

    grid->GetNode(Vector2Int{0, 0})->isActive = false;
    engine.RunFrame(testing_world::kFrame);
    EXPECT_FALSE(tiles[0]->IsActiveSelf());
}

TEST_F(GridViewTest, MediatorHandsTheViewToTheGridModelAndPassesNodeStatesOn) {
    EXPECT_EQ(gridModel->View(), grid);
    const std::shared_ptr<Node> node = grid->GetNode(Vector2Int{1, 1});

    // The signal reaches the nodes through the mediator, as the test does not call the view
    // itself.
    gridSignals->SetOccupiedNodeList.Dispatch({node});
    EXPECT_EQ(node->state, NodeState::Occupied);
    gridSignals->SetAvailableNodeList.Dispatch({node});
    EXPECT_EQ(node->state, NodeState::Available);
}

}  // namespace
}  // namespace quarry
