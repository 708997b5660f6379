/*
 * Checks that registering the framework's components lets a JSON template build a screen manager
 * with its layers: the types are registered, the template is parsed, and its objects are created
 * from the same registry.
 */
#include "framework/context/FrameworkComponents.hpp"

#include <gtest/gtest.h>

#include "engine/loop/Engine.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/Template.hpp"
#include "engine/scene/GameObject.hpp"
#include "framework/screen/ScreenLayer.hpp"
#include "framework/screen/ScreenManager.hpp"

TEST(FrameworkComponentsTest, ScreenRootTemplateBuildsTheManagerAndItsLayers) {
    engine::Engine engine;
    // A registry of its own instead of the shared one, so the result does not depend on what other
    // tests have registered there.
    engine::ComponentRegistry registry;
    quarry::FrameworkComponents::Register(registry);
    const auto screens = engine::Template::Parse(R"({"name": "Screens",
        "components": [{"type": "ScreenManager", "SyncLoad": true}],
        "children": [{"name": "Layer0", "components": [{"type": "ScreenLayer"}]},
                     {"name": "Layer1", "components": [{"type": "ScreenLayer"}]}]})",
                                                 "test");
    ASSERT_NE(screens, nullptr);

    const auto root = screens->Instantiate(nullptr, registry);

    EXPECT_NE(root->GetComponent<quarry::ScreenManager>(), nullptr);
    ASSERT_NE(root->FindChild("Layer1"), nullptr);
    EXPECT_NE(root->FindChild("Layer1")->GetComponent<quarry::ScreenLayer>(), nullptr);
}
