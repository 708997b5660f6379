/*
 * Checks that loading a scene file swaps the roots of the running scene, and that a file that
 * can't be used changes nothing. The fixture combines a temporary resource root, an engine with
 * its scene, and a registry that maps the type names in the files to components. Tests write a
 * JSON file, load it by its resource path, run a frame and then compare the names of the scene
 * roots in order.
 */
#include "engine/resources/SceneLoader.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "support/TempFolder.hpp"

using testing::ElementsAre;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// Holds the text of another root of its scene.
class Caption final : public engine::Component {
public:
    void ReadFields(const engine::TemplateFields& fields) {
        // The reference arrives through a callback and not as a return value, so it can be set
        // once the named object exists. HUD needs this: it refers to Title, which comes after it
        // in the file.
        fields.ReadComponentReference<engine::Text>(
            "text", [this](const std::shared_ptr<engine::Text>& found) { text = found; });
    }
    std::shared_ptr<engine::Text> text;
};

class SceneLoaderTest : public testing::Test {
protected:
    // folder is declared before previousRoot because its path is used to initialise it.
    SceneLoaderTest() : previousRoot(engine::Resources::SetRoot(folder.Path())) {
        std::filesystem::create_directories(folder.Path() / "Scenes");
        registry.RegisterEngineComponents();
        // The name must equal the "type" text in the scene files.
        registry.Register<Caption>("Caption");
    }
    ~SceneLoaderTest() override { engine::Resources::SetRoot(previousRoot); }

    // Adds the extension itself, so the same path can be given to Write and to LoadScene.
    void Write(const std::string& path, const std::string& text) const {
        std::ofstream(folder.Path() / (path + ".json"), std::ios::binary) << text;
    }
    [[nodiscard]] std::vector<std::string> RootNames() {
        std::vector<std::string> names;
        for (const engine::GameObject* root : engine.GetScene().RootObjects()) {
            names.push_back(root->GetName());
        }
        return names;
    }

    support::TempFolder folder;
    std::filesystem::path previousRoot;
    engine::Engine engine;
    engine::ComponentRegistry registry;
};

TEST_F(SceneLoaderTest, ReplacesTheSceneWithTheFileRootsKeepingSurvivors) {
    Write("Scenes/Mine", R"({"roots": [
      {"name": "HUD", "components": [{"type": "Caption", "text": "../Title"}]},
      {"name": "Title", "components": [{"type": "Text", "text": "Stone Age"}]}
    ]})");
    // Only Analytics is marked to survive; OldLevel is the root that has to disappear.
    engine.GetScene().CreateGameObject("Analytics")->SetSurvivesSceneChange(true);
    engine.GetScene().CreateGameObject("OldLevel");

    const auto roots = engine::SceneLoader::LoadScene("Scenes/Mine", registry);
    engine.RunFrame(kFrame);

    // Stops the test on a wrong count, since both elements are indexed below.
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_THAT(RootNames(), ElementsAre("Analytics", "HUD", "Title"));
    const auto caption = roots[0]->GetComponent<Caption>();
    ASSERT_NE(caption, nullptr);
    // "../Title" climbs from HUD to the level of the scene roots and down to Title, so roots of
    // one file can reach each other like siblings.
    EXPECT_EQ(caption->text, roots[1]->GetComponent<engine::Text>());
    EXPECT_EQ(caption->text->GetText(), "Stone Age");
}

TEST_F(SceneLoaderTest, AnUnusableFileLeavesTheSceneAsItWas) {
    Write("Scenes/Broken", R"({"roots": 3})");
    Write("Scenes/NotJson", R"({"roots": [)");
    // Each line is the start of the expected log entry; for Scenes/NotJson the reader's own
    // message follows it.
    const struct {
        const char* path;
        const char* line;
    } cases[] = {
        {"Scenes/Missing", "Template => cannot load the scene Scenes/Missing: no such resource"},
        {"Scenes/Broken", "Template => cannot load the scene Scenes/Broken: \"roots\" is not a list"},
        {"Scenes/NotJson", "Template => cannot read Scenes/NotJson: "},
    };
    // Not marked as a survivor, so it would vanish if a bad file still replaced the scene.
    engine.GetScene().CreateGameObject("Level");
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.path);
        engine::CaptureLogSink log;

        EXPECT_TRUE(engine::SceneLoader::LoadScene(bad.path, registry).empty());
        // A frame runs before the check, so a change that only takes effect during a frame would
        // show as well.
        engine.RunFrame(kFrame);

        EXPECT_THAT(RootNames(), ElementsAre("Level"));
        ASSERT_EQ(log.Entries().size(), 1u);
        // rfind with position 0 can match only at the start, which makes this a "starts with"
        // test.
        EXPECT_EQ(log.Entries()[0].Line().rfind(bad.line, 0), 0u) << log.Entries()[0].Line();
    }
}

}  // namespace
