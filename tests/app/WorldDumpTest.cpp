/*
 * Checks the JSON that WorldDump reads from the bound models and the main camera. The fixture
 * builds a small grid, a gate and a camera, but leaves the binder empty; a test binds the grid
 * model itself when it wants nodes and entities in the dump. Entities must list the nodes they
 * cover, nodes must name the entity on them, and a node's screen point must lead back to it when
 * cast as a ray onto the ground.
 */
#include "app/WorldDump.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/camera/Camera.hpp"
#include "engine/camera/Plane.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "model/config/GateConfigVO.hpp"
#include "model/grid/GridLevelTables.hpp"
#include "model/grid/GridModel.hpp"
#include "model/grid/GridUtils.hpp"
#include "model/grid/LocalNode.hpp"
#include "model/grid/Node.hpp"
#include "model/records/PlayerGateData.hpp"
#include "model/runtime/GateRuntimeVO.hpp"
#include "model/support/FakeEntityView.hpp"
#include "model/support/GridTestScene.hpp"
#include "toolkit/InjectionBinder.hpp"

namespace {

using nlohmann::json;

/// A 7 x 4 grid at the origin seen by the main camera from above and behind, and a 2 x 2 gate standing on (1, 1).
class WorldDumpTest : public testing::Test {
protected:
    // The steps build on each other: the occupied nodes are worked out from the tables and the
    // view, so the tables must be filled and the view must have its place and local nodes before
    // the gate is entered in the model.
    WorldDumpTest() {
        tables->Init(quarry::testing_model::MakeGridScene({{7, 4}}));
        view->sceneObject = grid->CreateChild("gate");
        view->sceneObject->GetTransform().SetLocalPosition({1, 0, 1});
        // Local nodes (0,0), (0,1), (1,0) and (1,1) on an object at x 1, z 1 cover the grid nodes
        // (1,1), (1,2), (2,1) and (2,2). A node's y runs along the world's z.
        for (std::int32_t i = 0; i < 2; ++i) {
            for (std::int32_t j = 0; j < 2; ++j) {
                view->localNodes.push_back(quarry::LocalNode::Instantiate(*view->sceneObject, i, j));
            }
        }
        gate->SetRuntimeId("gate-1");
        gate->Initialize(1, quarry::GateConfigVO{}, view, quarry::PlayerGateData{}, 0);
        gridModel->SetView(tables);
        gridModel->AddNodeEntityData(quarry::GridUtils::GetOccupiedNodeList(*tables, *view), gate);
        cameraObject->GetTransform().SetLocalPosition({3, 10, -5});
        cameraObject->GetTransform().SetLocalEulerAngles({50, 0, 0});
        // Read is handed no camera, so the one that gives nodes their screen points has to be
        // marked as main.
        camera->SetMain(true);
    }

    [[nodiscard]] json Dump() { return quarry::WorldDump::Read(12, shared, engine.GetDisplay()); }

    // Members are built in the order they are declared. The objects come from the engine's scene,
    // the camera from its object and the tables from the grid's transform, so moving one above
    // what it uses would read a member not yet built.
    engine::Engine engine;
    std::shared_ptr<engine::GameObject> grid = engine.GetScene().CreateGameObject("grid");
    std::shared_ptr<engine::GameObject> cameraObject = engine.GetScene().CreateGameObject("Main Camera");
    std::shared_ptr<engine::Camera> camera = cameraObject->AddComponent<engine::Camera>();
    std::shared_ptr<quarry::GridLevelTables> tables = std::make_shared<quarry::GridLevelTables>(grid->GetTransform());
    std::shared_ptr<quarry::GridModel> gridModel = std::make_shared<quarry::GridModel>();
    std::shared_ptr<quarry::testing_model::FakeEntityView> view =
        std::make_shared<quarry::testing_model::FakeEntityView>();
    std::shared_ptr<quarry::GateRuntimeVO> gate = std::make_shared<quarry::GateRuntimeVO>();
    toolkit::InjectionBinder shared;
};

TEST_F(WorldDumpTest, ATwoByTwoEntityCoversFourNodesAndEachOfThemNamesIt) {
    shared.Bind<quarry::IGridModel>().ToValue(gridModel);

    const json dump = Dump();

    EXPECT_EQ(dump.at("frame"), 12);
    EXPECT_TRUE(dump.at("level").is_null()) << "no level list bound";
    ASSERT_EQ(dump.at("entities").size(), 1u);
    const json& entity = dump.at("entities")[0];
    EXPECT_EQ(entity.at("kind"), "Gate");
    EXPECT_EQ(entity.at("runtimeId"), "gate-1");
    // JSON arrays compare in order, so this also fixes the order of the nodes: by x first, then by
    // y.
    const json covered = json::parse(R"([{"x":1,"y":1},{"x":1,"y":2},{"x":2,"y":1},{"x":2,"y":2}])");
    EXPECT_EQ(entity.at("nodes"), covered);
    // The dump holds all 7 * 4 = 28 nodes, not just the occupied ones.
    ASSERT_EQ(dump.at("nodes").size(), 28u);
    std::set<std::string> namingTheGate;
    for (const json& node : dump.at("nodes")) {
        if (!node.at("entity").is_null()) {
            EXPECT_EQ(node.at("entity"), (json{{"kind", "Gate"}, {"runtimeId", "gate-1"}}));
            // Object keys are written in sorted order, so equal ids give equal text and can be
            // looked up as strings below.
            namingTheGate.insert(node.at("id").dump());
        }
    }
    // Four distinct ids here, and each covered id found among them below, together mean that no
    // other node names the gate.
    EXPECT_EQ(namingTheGate.size(), 4u);
    for (const json& id : covered) {
        EXPECT_EQ(namingTheGate.count(id.dump()), 1u) << id;
    }
}

TEST_F(WorldDumpTest, ANodesScreenPointLeadsBackToThatNodeThroughTheMainCamera) {
    shared.Bind<quarry::IGridModel>().ToValue(gridModel);

    const json dump = Dump();
    for (const json& node : dump.at("nodes")) {
        SCOPED_TRACE(node.at("id").dump());
        // The way back: screen point to camera ray, ray to a point on the ground plane, and that
        // point to a node through the tables. A mismatch between the dump's projection and the
        // camera's would end on a neighbouring node or on none.
        const engine::Vector2 screen{node.at("screen")[0].get<float>(), node.at("screen")[1].get<float>()};
        const auto hit = engine::Plane::Ground().Raycast(camera->ScreenPointToRay(screen));
        // Has to stop the test on a miss, since the hit is dereferenced next.
        ASSERT_TRUE(hit);
        const std::shared_ptr<quarry::Node> pressed = tables->GetNode(hit->point);
        ASSERT_TRUE(pressed);
        EXPECT_EQ(json(pressed->id), node.at("id"));
    }
}

TEST_F(WorldDumpTest, BeforeTheGameBindsItsModelsTheDumpIsEmptyAndMakesNothing) {
    const json dump = Dump();

    EXPECT_TRUE(dump.at("nodes").empty());
    EXPECT_TRUE(dump.at("entities").empty());
    // Asked after the dump, to show that reading did not add the missing model to the binder as a
    // side effect.
    EXPECT_FALSE(shared.HasBinding<quarry::IGridModel>());
}

}  // namespace
