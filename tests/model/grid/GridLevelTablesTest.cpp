/*
 * Checks per-level node tables against small scenes described by a list of level sizes, width
 * before rows. The fixture supplies an engine, a game object and tables built on that object's
 * transform, but no scene, so a test has to call Init before it can expect nodes. Lookups go
 * straight to the tables, except where a GridModel takes the tables as its view and activates
 * nodes through them.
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
#include "model/support/GridTestScene.hpp"

namespace {

using quarry::GridLevelTables;
using quarry::Node;
using quarry::Vector2Int;

class GridLevelTablesTest : public testing::Test {
protected:
    engine::Engine engine;
    std::shared_ptr<engine::GameObject> grid = engine.GetScene().CreateGameObject("grid");
    // Members are initialised in declaration order: the engine must exist before its scene creates
    // the object, and the object before its transform is passed here.
    std::shared_ptr<GridLevelTables> tables = std::make_shared<GridLevelTables>(grid->GetTransform());
};

TEST_F(GridLevelTablesTest, LevelsStackTheirRowsInListOrder) {
    const auto scene = quarry::testing_model::MakeGridScene({{2, 4}, {2, 6}, {2, 5}});
    tables->Init(scene);
    // Each level starts on the row after the previous one ends: 0, then 0 + 4 = 4, then 4 + 6 =
    // 10. The last level's 5 rows shift nothing.
    const std::vector<std::int32_t> expectedFirstRows{0, 4, 10};
    for (std::size_t i = 0; i < scene->levelList.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& nodes = tables->GetLevelNodeListVO(scene->levelList[i])->GetNodeDataList();
        EXPECT_EQ(nodes.begin()->second->id, (Vector2Int{0, expectedFirstRows[i]}));
    }
}

TEST_F(GridLevelTablesTest, NothingHappensBeforeInit) {
    EXPECT_EQ(tables->GetNode(Vector2Int{0, 0}), nullptr);
    EXPECT_EQ(tables->GetAvailableSlot(), nullptr);
    EXPECT_FALSE(tables->GetSettings().has_value());
    EXPECT_EQ(tables->GetNodeDataList(), nullptr);
}

TEST_F(GridLevelTablesTest, AnIdMissingInTheCurrentLevelIsFoundInTheFirstLevelThatHasIt) {
    const auto scene = quarry::testing_model::MakeGridScene({{2, 2}, {3, 2}});
    scene->currentLevelVO = scene->levelList[0];
    tables->Init(scene);

    const auto other = tables->GetLevelNodeListVO(scene->levelList[1]);
    // Level 0 fills rows 0 and 1, so level 1 owns rows 2 and 3. Column 2 also lies outside level
    // 0, which is 2 wide.
    EXPECT_EQ(tables->GetNode(Vector2Int{2, 3}), other->GetNode(Vector2Int{2, 3}));
    // A world point names the same node through x as the column and z as the row.
    EXPECT_EQ(tables->GetNode(engine::Vector3{2, 0, 3}), other->GetNode(Vector2Int{2, 3}));
    EXPECT_EQ(tables->GetNode(Vector2Int{5, 5}), nullptr);
    // The settings are the current level's: width 2, not the 3 of the level that answered above.
    EXPECT_EQ(tables->GetSettings()->width, 2);
}

TEST_F(GridLevelTablesTest, EnablingTheGridActivatesTheCurrentLevelOnly) {
    const auto scene = quarry::testing_model::MakeGridScene({{2, 2}, {2, 2}});
    scene->currentLevelVO = scene->levelList[1];
    tables->Init(scene);
    quarry::GridModel model;
    model.SetView(tables);

    model.EnableGridSystem();

    EXPECT_FALSE(tables->GetLevelNodeListVO(scene->levelList[0])->GetNode(Vector2Int{0, 0})->isActive);
    // Row 3 belongs to the second level, which covers rows 2 and 3.
    EXPECT_TRUE(tables->GetNode(Vector2Int{1, 3})->isActive);
}

TEST_F(GridLevelTablesTest, ALaterInitReplacesEveryTable) {
    const auto first = quarry::testing_model::MakeGridScene({{2, 2}});
    tables->Init(first);
    tables->Init(quarry::testing_model::MakeGridScene({{1, 1}}));
    // The old level object no longer finds a table, and the new 1 x 1 level has just node (0, 0),
    // so (1, 1) is gone too.
    EXPECT_EQ(tables->GetLevelNodeListVO(first->levelList[0]), nullptr);
    EXPECT_EQ(tables->GetNode(Vector2Int{1, 1}), nullptr);
}

}  // namespace
