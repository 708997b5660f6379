/*
 * Checks which grid nodes an entity covers, worked out from the marker objects of its view. The
 * fixture builds the grid tables and a gate whose view carries four markers, then the cases ask
 * for the nodes under the view where it stands and for those it would cover at another node.
 * Results are compared as node ids, in order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "model/config/GateConfigVO.hpp"
#include "model/config/LevelSceneVO.hpp"
#include "model/config/LevelVO.hpp"
#include "model/grid/GridLevelTables.hpp"
#include "model/grid/GridUtils.hpp"
#include "model/grid/LocalNode.hpp"
#include "model/grid/Node.hpp"
#include "model/records/PlayerGateData.hpp"
#include "model/runtime/GateRuntimeVO.hpp"
#include "model/support/FakeEntityView.hpp"
#include "model/support/GridTestScene.hpp"

namespace {

using quarry::GridUtils;
using quarry::LocalNode;
using quarry::Node;
using quarry::Vector2Int;
using quarry::testing_model::NodeIds;

// A 7 x 4 grid at the origin and a 2 x 2 gate standing on (1, 1).
class GridCoveringTest : public testing::Test {
protected:
    // The view gets its object and markers before the gate is initialised with it. The gate object
    // is a child of the grid, which stays at the origin, so its local position (1, 0, 1) is its
    // world position as well.
    GridCoveringTest() {
        tables->Init(quarry::testing_model::MakeGridScene({{7, 4}}));

        view->sceneObject = grid->CreateChild("gate");
        view->sceneObject->GetTransform().SetLocalPosition({1, 0, 1});
        for (std::int32_t i = 0; i < 2; ++i) {
            for (std::int32_t j = 0; j < 2; ++j) {
                view->localNodes.push_back(LocalNode::Instantiate(*view->sceneObject, i, j));
            }
        }
        gate->Initialize(1, quarry::GateConfigVO{}, view, quarry::PlayerGateData{}, 0);
    }

    // Declared first because the grid object comes from its scene; as members are destroyed in
    // reverse order, the engine also goes last.
    engine::Engine engine;
    std::shared_ptr<engine::GameObject> grid = engine.GetScene().CreateGameObject("grid");
    std::shared_ptr<quarry::GridLevelTables> tables = std::make_shared<quarry::GridLevelTables>(grid->GetTransform());
    std::shared_ptr<quarry::testing_model::FakeEntityView> view =
        std::make_shared<quarry::testing_model::FakeEntityView>();
    std::shared_ptr<quarry::GateRuntimeVO> gate = std::make_shared<quarry::GateRuntimeVO>();
};

TEST_F(GridCoveringTest, MarkersCoverTheNodesUnderThem) {
    // Marker (i, j) lies over node (1 + i, 1 + j), and the second number runs fastest, as in the
    // fixture's loops.
    const std::vector<Vector2Int> expected{{1, 1}, {1, 2}, {2, 1}, {2, 2}};
    EXPECT_EQ(NodeIds(GridUtils::GetOccupiedNodeList(*tables, *view)), expected);
}

TEST_F(GridCoveringTest, ViewMovedToANodeCoversItsFootprintThereWithoutMoving) {
    const std::vector<Vector2Int> expected{{5, 1}, {5, 2}, {6, 1}, {6, 2}};
    EXPECT_EQ(NodeIds(GridUtils::GetSelfOccupiedNodesByPosition(*tables, *gate, {5, 1})), expected);
    // The query answers for node (5, 1), yet the view must still stand at (1, 0, 1) afterwards.
    EXPECT_EQ(view->sceneObject->GetTransform().Position(), (engine::Vector3{1, 0, 1}));
}

TEST_F(GridCoveringTest, AtTheRightEdgeOnlyExistingNodesAreCovered) {
    // Seven columns are numbered 0 to 6. From (6, 2) the second marker column would fall on x = 7,
    // so (7, 2) and (7, 3) are left out and two nodes remain.
    const std::vector<Vector2Int> expected{{6, 2}, {6, 3}};
    EXPECT_EQ(NodeIds(GridUtils::GetSelfOccupiedNodesByPosition(*tables, *gate, {6, 2})), expected);
}

}  // namespace
