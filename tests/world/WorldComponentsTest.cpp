#include <gtest/gtest.h>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/Template.hpp"
#include "engine/scene/GameObject.hpp"
#include "world/WorldComponents.hpp"
#include "world/debug/GridDrawer.hpp"
#include "world/input/AutoRotate.hpp"
#include "world/input/NodeSelectorView.hpp"

namespace quarry {
namespace {

TEST(WorldComponentsTest, SceneObjectsOfTheWorldReadTheirFields) {
    engine::Engine engine;
    engine::CaptureLogSink log;
    engine::ComponentRegistry registry;
    registry.RegisterEngineComponents();
    WorldComponents::Register(registry);
    const auto world = engine::Template::Parse(R"({"name": "World", "children": [
        {"name": "Grid", "components": [{"type": "GridView"}, {"type": "GridDrawer",
            "_levelNodeColorList": {"list": [[0, 1, 1, 1], [1, 0, 1, 1]]}}]},
        {"name": "Main Camera", "components": [{"type": "Camera"}, {"type": "CameraSizeFitter"}]},
        {"name": "NodeSelector", "components": [{"type": "NodeSelectorView", "_mainCamera": "../Main Camera"}]},
        {"name": "Spinner", "components": [{"type": "AutoRotate", "_direction": [0, 90, 0]}]}]})",
                                               "test");
    ASSERT_NE(world, nullptr);

    const auto root = world->Instantiate(nullptr, registry);
    engine.RunFrame(1.0f / 60.0f);

    const auto drawer = root->FindChild("Grid")->GetComponent<GridDrawer>();
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(drawer->LevelColor(1), (engine::Color{1.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_EQ(drawer->LevelColor(2), engine::Color::White());
    EXPECT_NE(root->FindChild("NodeSelector")->GetComponent<NodeSelectorView>(), nullptr);
    for (const auto& entry : log.Entries()) {
        EXPECT_NE(entry.sender, "NodeSelectorView") << "the selector found its camera: " << entry.message;
    }
    EXPECT_EQ(root->FindChild("Spinner")->GetComponent<AutoRotate>()->Direction(),
              (engine::Vector3{0.0f, 90.0f, 0.0f}));
}

}  // namespace
}  // namespace quarry
