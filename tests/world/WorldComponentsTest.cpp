/*
 * Builds world components from JSON templates and checks that their fields arrive. The first test
 * instantiates a small scene with the world's types registered, runs a frame and reads the
 * components back. The fixture after it does the same for a single entity view, including the
 * fallback for a malformed occupation list. In both, the types must be registered before
 * Instantiate, which turns the type names of the template into components.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/Template.hpp"
#include "engine/scene/GameObject.hpp"
#include "world/WorldComponents.hpp"
#include "world/debug/GridDrawer.hpp"
#include "world/input/AutoRotate.hpp"
#include "world/input/NodeSelectorView.hpp"
#include "world/support/TestViews.hpp"

namespace quarry {
namespace {

TEST(WorldComponentsTest, SceneObjectsOfTheWorldReadTheirFields) {
    engine::Engine engine;
    engine::CaptureLogSink log;
    // A local registry keeps these registrations out of the shared one.
    engine::ComponentRegistry registry;
    registry.RegisterEngineComponents();
    WorldComponents::Register(registry);
    // The _mainCamera path starts at the selector's own object: one step up to World, then down to
    // its child Main Camera. It resolves only while the two objects are siblings.
    const auto world = engine::Template::Parse(R"({"name": "World", "children": [
        {"name": "Grid", "components": [{"type": "GridView"}, {"type": "GridDrawer",
            "_levelNodeColorList": {"list": [[0, 1, 1, 1], [1, 0, 1, 1]]}}]},
        {"name": "Main Camera", "components": [{"type": "Camera"}, {"type": "CameraSizeFitter"}]},
        {"name": "NodeSelector", "components": [{"type": "NodeSelectorView", "_mainCamera": "../Main Camera"}]},
        {"name": "Spinner", "components": [{"type": "AutoRotate", "_direction": [0, 90, 0]}]}]})",
                                               "test");
    ASSERT_NE(world, nullptr);

    const auto root = world->Instantiate(nullptr, registry);
    // The frame comes before the log is read, so a complaint made by a component during its first
    // frame is seen too.
    engine.RunFrame(1.0f / 60.0f);

    const auto drawer = root->FindChild("Grid")->GetComponent<GridDrawer>();
    ASSERT_NE(drawer, nullptr);
    // Levels index the list from zero, so level 1 is the second color. Level 2 lies past the two
    // entries and falls back to white.
    EXPECT_EQ(drawer->LevelColor(1), (engine::Color{1.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_EQ(drawer->LevelColor(2), engine::Color::White());
    EXPECT_NE(root->FindChild("NodeSelector")->GetComponent<NodeSelectorView>(), nullptr);
    for (const auto& entry : log.Entries()) {
        EXPECT_NE(entry.sender, "NodeSelectorView") << "the selector found its camera: " << entry.message;
    }
    EXPECT_EQ(root->FindChild("Spinner")->GetComponent<AutoRotate>()->Direction(),
              (engine::Vector3{0.0f, 90.0f, 0.0f}));
}

/// Entity views made from templates: a registry that knows the test gate view.
class EntityViewTemplateTest : public testing::Test {
protected:
    EntityViewTemplateTest() { registry.Register<testing_world::TestGateView>("TestGateView"); }

    /// The view of a one-object template whose view has these fields.
    std::shared_ptr<testing_world::TestGateView> Instantiate(const std::string& viewFields) {
        // The fields are spliced in after the type member, so they must be comma-separated members
        // without a comma at the start or end. Text that does not parse gives a null view instead
        // of a crash, which the tests assert on first.
        const auto stone = engine::Template::Parse(
            R"({"name": "Stone", "components": [{"type": "TestGateView", )" + viewFields + "}]}", "test");
        return stone ? stone->Instantiate(nullptr, registry)->GetComponent<testing_world::TestGateView>() : nullptr;
    }

    engine::Engine engine;
    engine::CaptureLogSink log;
    engine::ComponentRegistry registry;
};

TEST_F(EntityViewTemplateTest, ViewReadsItsSizeLevelAndOccupation) {
    // The size covers 2 x 1 = 2 nodes, but the list names only one. A count of one therefore shows
    // that the list was kept, since a list rebuilt from the size would have two entries. State 0
    // reads as Available.
    const auto view = Instantiate(R"("_nodeSize": [2, 1], "_name": "Stone", "_level": 3,
        "_localNodeOccupationDataList": {"list": [{"nodeId": {"x": 1, "y": 0}, "nodeState": 0}]})");

    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->NodeSize(), (Vector2Int{2, 1}));
    EXPECT_EQ(view->GetName(), "Stone");
    EXPECT_EQ(view->GetLevel(), 3);
    ASSERT_EQ(view->GetLocalNodeOccupationDataList().size(), 1U) << "a list from the template is not rebuilt";
    EXPECT_EQ(view->GetLocalNodeOccupationDataList()[0].nodeState, NodeState::Available);
}

TEST_F(EntityViewTemplateTest, BadOccupationListIsOneLineAndTheDefault) {
    // The nodeId is a string where an object belongs. The list is dropped with a single log line,
    // and the default takes its place: one entry for each node of the 1 x 2 size.
    const auto view =
        Instantiate(R"("_nodeSize": [1, 2], "_localNodeOccupationDataList": {"list": [{"nodeId": "here"}]})");

    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetLocalNodeOccupationDataList().size(), 2U) << "every node of the size is covered";
    EXPECT_EQ(log.Entries().size(), 1U);
}

}  // namespace
}  // namespace quarry
