/*
 * Checks the functions that answer questions about grid nodes, run through a real function binder
 * over a small grid model. The fixture fills the grid tables, hands them to the model and binds
 * the model for the functions to use. Each test then sets up node states and entity records
 * separately: marking a node occupied creates no record, and the lookups by entity or node depend
 * on records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "framework/command/IMVCCommandBinder.hpp"
#include "framework/function/MVCFunctionBinder.hpp"
#include "gameplay/grid/GetClosestNodeFunction.hpp"
#include "gameplay/grid/GetEmptyNodeListByEntityFunction.hpp"
#include "gameplay/grid/IsNodeAvailableForPlacementFunction.hpp"
#include "gameplay/queries/GetEntityRuntimeVOByNodeIdFunction.hpp"
#include "model/grid/GridLevelTables.hpp"
#include "model/grid/GridModel.hpp"
#include "model/runtime/GateRuntimeVO.hpp"
#include "model/runtime/StationRuntimeVO.hpp"
#include "model/support/GridTestScene.hpp"
#include "toolkit/InjectionBinder.hpp"

namespace quarry {
namespace {

using Nodes = std::vector<std::shared_ptr<Node>>;

/// A 4 x 4 grid at the origin, its grid model and the function binder over it.
class GridFunctionsTest : public testing::Test {
protected:
    GridFunctionsTest() {
        tables->Init(testing_model::MakeGridScene({{4, 4}}));
        gridModel->SetView(tables);
        binder->Bind<toolkit::InjectionBinder>().ToValue(binder);
        // The command binder is bound to null because these tests run functions only and never a
        // command.
        binder->Bind<IMVCCommandBinder>().ToValue(nullptr);
        binder->Bind<IGridModel>().ToValue(gridModel);
        binder->Bind<IMVCFunctionBinder>().To<MVCFunctionBinder>().ToSingleton();
        // The instance is fetched after all the bindings are in place, since making it may resolve
        // any of them.
        functions = binder->GetInstance<IMVCFunctionBinder>();
    }
    // The binder holds itself and the function binder that holds it.
    ~GridFunctionsTest() override {
        // If either binding stayed, the binder's reference count could not reach zero once the
        // fixture lets go of it.
        binder->Unbind<toolkit::InjectionBinder>();
        binder->Unbind<IMVCFunctionBinder>();
    }

    [[nodiscard]] std::shared_ptr<Node> At(std::int32_t x, std::int32_t y) const {
        return tables->GetNode(Vector2Int{x, y});
    }
    [[nodiscard]] std::shared_ptr<Node> Closest(const std::shared_ptr<Node>& center) const {
        // The gate is converted to the interface pointer first, so the argument has the entity
        // type and not the gate's own.
        return functions->Run<std::shared_ptr<Node>, GetClosestNodeFunction>(std::shared_ptr<IEntityRuntimeVO>(gate),
                                                                             center);
    }
    [[nodiscard]] bool Placeable(const std::shared_ptr<Node>& start, const std::shared_ptr<Node>& target) const {
        return functions->Run<bool, IsNodeAvailableForPlacementFunction>(start, target);
    }

    // Members are initialised in the order declared: the engine owns the scene that makes the grid
    // object, and the tables need that object's transform. Moving one above what it uses would
    // read an unset member.
    engine::Engine engine;
    std::shared_ptr<engine::GameObject> grid = engine.GetScene().CreateGameObject("grid");
    std::shared_ptr<GridLevelTables> tables = std::make_shared<GridLevelTables>(grid->GetTransform());
    std::shared_ptr<GridModel> gridModel = std::make_shared<GridModel>();
    std::shared_ptr<GateRuntimeVO> gate = std::make_shared<GateRuntimeVO>();
    std::shared_ptr<toolkit::InjectionBinder> binder = std::make_shared<toolkit::InjectionBinder>();
    std::shared_ptr<IMVCFunctionBinder> functions;
};

TEST_F(GridFunctionsTest, OwnStartNodeIsPlaceableThoughOccupiedAnotherOccupiedNodeIsNot) {
    At(1, 1)->SetOccupied();
    At(2, 2)->SetOccupied();
    // Start and target are the same node, so an entity can be put back where it stands. The same
    // start does not open (2, 2), which is occupied too.
    EXPECT_TRUE(Placeable(At(1, 1), At(1, 1)));
    EXPECT_FALSE(Placeable(At(1, 1), At(2, 2)));
    EXPECT_TRUE(Placeable(At(1, 1), At(3, 3)));
}

TEST_F(GridFunctionsTest, ClosestNodeTieGoesToTheFirstInTheRecord) {
    // Without a record for the gate there is no node to choose from, and the answer is null.
    EXPECT_EQ(Closest(At(0, 0)), nullptr);
    // The order of this list decides ties, so (3, 1) comes before (1, 1) on purpose. For the
    // centre (2, 2) there is no tie: (2, 3) is one step away and the others lie diagonally.
    gridModel->AddNodeEntityData({At(3, 1), At(1, 1), At(2, 3)}, gate);
    // (3, 1) and (1, 1) both lie one node from (2, 1).
    EXPECT_EQ(Closest(At(2, 1)), At(3, 1));
    EXPECT_EQ(Closest(At(2, 2)), At(2, 3));
}

TEST_F(GridFunctionsTest, EmptyNodesAroundAnEntityLeaveOutOccupiedOnes) {
    gridModel->AddNodeEntityData({At(0, 0)}, gate);
    At(0, 1)->SetOccupied();
    const auto empty = functions->Run<Nodes, GetEmptyNodeListByEntityFunction>(std::shared_ptr<IEntityRuntimeVO>(gate));
    // From the corner (0, 0) only right and up are inside the grid, and up is occupied. The free
    // diagonal node (1, 1) is left out as well, since only direct neighbours count.
    EXPECT_EQ(empty, (Nodes{At(1, 0)}));
    const std::shared_ptr<IEntityRuntimeVO> none;
    // A null entity gives an empty list instead of an error.
    EXPECT_TRUE((functions->Run<Nodes, GetEmptyNodeListByEntityFunction>(none).empty()));
}

TEST_F(GridFunctionsTest, EntityOnANodeIsFoundOnlyWhereARecordCoversIt) {
    gridModel->AddNodeEntityData({At(1, 1), At(1, 2)}, gate);
    const auto onNode = [this](Vector2Int nodeId) {
        return functions->Run<std::shared_ptr<GateRuntimeVO>, GetEntityRuntimeVOByNodeIdFunction<GateRuntimeVO>>(
            nodeId);
    };
    // The second node of the record finds the gate just as its first would. A grid node without a
    // record and an id outside the 4 x 4 grid both give null, so callers cannot tell these cases
    // apart.
    EXPECT_EQ(onNode({1, 2}), gate);
    EXPECT_EQ(onNode({2, 2}), nullptr);
    EXPECT_EQ(onNode({9, 9}), nullptr);
}

TEST_F(GridFunctionsTest, EntityOfAnotherKindOnTheNodeIsAnError) {
    gridModel->AddNodeEntityData({At(1, 1)}, gate);
    // Asking for a station where a gate stands throws, unlike an empty node, which gives null.
    // Callers must ask for the right kind or handle the error.
    EXPECT_THROW(
        (functions->Run<std::shared_ptr<StationRuntimeVO>, GetEntityRuntimeVOByNodeIdFunction<StationRuntimeVO>>(
            Vector2Int{1, 1})),
        EntityKindMismatchError);
}

}  // namespace
}  // namespace quarry
