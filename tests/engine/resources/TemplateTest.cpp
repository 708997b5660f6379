/*
 * Checks how a JSON template becomes a tree of objects: parsing, building, resolving references,
 * and reporting parts that can't be used. Most tests go through the fixture's Instantiate, which
 * parses a text under a fixed origin name and builds it with a local registry that also knows a
 * journalling test component. A log sink lives as long as the fixture, so tests can require an
 * exact number of lines as well as their text. The last two tests cover the registry used by
 * default and loading through the resource root.
 */
#include "engine/resources/Template.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "support/TempFolder.hpp"

using testing::ElementsAre;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

using Journal = std::vector<std::string>;

/// Points at another object and an image of the same template; writes its hooks with what its references
/// hold at that moment.
class Pointer final : public engine::Component {
public:
    // The journal is shared with the fixture, so entries can be read whatever becomes of the
    // component.
    explicit Pointer(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}

    void ReadFields(const engine::TemplateFields& fields) {
        // Passes the current value as the default, so an absent "label" leaves the member
        // unchanged.
        label = fields.ReadString("label", label);
        // Both references are set through callbacks and keep their null defaults if nothing is
        // found. The target is a plain pointer that doesn't own the object.
        fields.ReadReference("target", [this](engine::GameObject& object) { target = &object; });
        fields.ReadComponentReference<engine::Image>(
            "image", [this](const std::shared_ptr<engine::Image>& found) { image = found; });
    }

    std::string label;
    engine::GameObject* target = nullptr;
    std::shared_ptr<engine::Image> image;

protected:
    void Awake() override { Write("Awake"); }
    void Start() override { Write("Start"); }

private:
    void Write(const std::string& hook) {
        // Gives entries such as "root.Awake -> Child"; a target that isn't set yet would show as
        // "none", which is how a hook running too early becomes visible.
        journal->push_back(label + "." + hook + " -> " + (target ? target->GetName() : std::string("none")));
    }

    std::shared_ptr<Journal> journal;
};

class TemplateTest : public testing::Test {
protected:
    TemplateTest() {
        registry.RegisterEngineComponents();
        // A factory is needed here because Pointer takes a constructor argument. The lambda keeps
        // its own share of the journal, which is already built when the constructor body runs. It
        // has to read the fields itself before handing the component over.
        registry.Register("Pointer", [journal = journal](const engine::TemplateFields& fields) {
            auto pointer = std::make_shared<Pointer>(journal);
            pointer->ReadFields(fields);
            return pointer;
        });
    }

    // Gives null when the text can't be parsed. Without a parent the object becomes a root of the
    // scene. The origin "Screens/Test" appears in the log lines that the tests expect.
    std::shared_ptr<engine::GameObject> Instantiate(const std::string& json, engine::GameObject* parent = nullptr) {
        const auto parsed = engine::Template::Parse(json, "Screens/Test");
        return parsed ? parsed->Instantiate(parent, registry) : nullptr;
    }

    engine::Engine engine;
    // Built before the constructor body runs, so a line logged while components are registered
    // would be caught too.
    engine::CaptureLogSink log;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    engine::ComponentRegistry registry;
};

// Reference paths start at the object that carries the component. From Close, the first ".." is
// Body and the second is Panel, so "../../Header/Title" goes up two levels and down again. Body is
// inactive, which shows that references work from within an inactive branch.
constexpr const char* kPanel = R"({
  "name": "Panel",
  "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 1], "anchoredPosition": [4, -8],
                    "size": [-20, -40]},
  "components": [
    {"type": "CanvasGroup", "alpha": 0.5, "interactable": false, "blocksRaycasts": false}
  ],
  "children": [
    {"name": "Header",
     "children": [
       {"name": "Icon", "components": [
         {"type": "Image", "color": [1, 0, 0, 0.25], "sprite": "gold_icon", "fillAmount": 0.75,
          "raycastTarget": false}]},
       {"name": "Title", "components": [
         {"type": "Text", "text": "Settings", "color": [0, 0, 1, 1], "fontSize": 32}]}
     ]},
    {"name": "Body", "active": false,
     "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
     "children": [
       {"name": "Close", "components": [
         {"type": "Button", "interactable": false},
         {"type": "Pointer", "label": "close", "target": "../../Header/Title", "image": "../../Header/Icon"}]}
     ]}
  ]
})";

TEST_F(TemplateTest, InstantiatesNestedChildrenWithTheirFieldsAndReferences) {
    const auto panel = Instantiate(kPanel);
    ASSERT_NE(panel, nullptr);

    const auto rect = panel->GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    // Exact comparison works for these vectors because small whole numbers have an exact float
    // form; the same holds for the 0.25 in the colour below.
    EXPECT_EQ(rect->AnchorMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(rect->AnchorMax(), (engine::Vector2{1, 1}));
    EXPECT_EQ(rect->Pivot(), (engine::Vector2{0, 1}));
    EXPECT_EQ(rect->AnchoredPosition(), (engine::Vector2{4, -8}));
    EXPECT_EQ(rect->Size(), (engine::Vector2{-20, -40}));
    const auto group = panel->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    EXPECT_FALSE(group->IsInteractable());
    EXPECT_FALSE(group->BlocksRaycasts());

    const auto image = panel->FindChild("Header/Icon")->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetColor(), (engine::Color{1, 0, 0, 0.25f}));
    EXPECT_EQ(image->GetSprite(), "gold_icon");
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.75f);
    EXPECT_FALSE(image->IsRaycastTarget());
    const auto title = panel->FindChild("Header/Title")->GetComponent<engine::Text>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), "Settings");
    EXPECT_EQ(title->GetColor(), (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(title->FontSize(), 32);

    engine::GameObject* body = panel->FindChild("Body");
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->IsActiveSelf());
    EXPECT_EQ(body->GetTransform().LocalPosition(), (engine::Vector3{1, 2, 3}));
    // The angle is compared with a tolerance, unlike position and scale, so that rounding in a
    // rotation doesn't fail the test. Both the file and the getter use degrees.
    EXPECT_NEAR(body->GetTransform().LocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(body->GetTransform().LocalScale(), (engine::Vector3{2, 2, 2}));
    engine::GameObject* close = panel->FindChild("Body/Close");
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->GetComponent<engine::Button>()->IsInteractable());
    const auto pointer = close->GetComponent<Pointer>();
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->target, panel->FindChild("Header/Title"));
    // Compares shared pointers, so it must be the very component on Icon and not an equal one.
    EXPECT_EQ(pointer->image, image);
    // A template whose members are all known and well formed must not log anything.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(TemplateTest, EachInstanceReferencesItsOwnObjectsUnderItsParent) {
    // Both instances hang under the same parent, so equal names exist twice and only the starting
    // object tells them apart.
    const auto layer = engine.GetScene().CreateGameObject("Layer");
    const auto first = Instantiate(kPanel, layer.get());
    const auto second = Instantiate(kPanel, layer.get());

    EXPECT_THAT(layer->GetChildren(), ElementsAre(first.get(), second.get()));
    // Each target is compared with the Title of its own instance. The check would fail if the
    // second instance reused the object resolved for the first.
    EXPECT_EQ(second->FindChild("Body/Close")->GetComponent<Pointer>()->target, second->FindChild("Header/Title"));
    EXPECT_EQ(first->FindChild("Body/Close")->GetComponent<Pointer>()->target, first->FindChild("Header/Title"));
}

TEST_F(TemplateTest, EveryObjectAwakesWithItsReferencesBeforeAnyStarts) {
    // The three targets cover the directions a path can take: "Child" goes down, ".." goes up and
    // "." stays on the object itself. Root refers to an object described later in the text, so its
    // Awake entry can name Child only if references are resolved after the whole tree exists.
    Instantiate(R"({"name": "Root",
      "components": [{"type": "Pointer", "label": "root", "target": "Child"}],
      "children": [{"name": "Child", "components": [
        {"type": "Pointer", "label": "child", "target": ".."},
        {"type": "Pointer", "label": "self", "target": "."}]}]})");
    // The marker separates what happened inside Instantiate from what the frame does: every Awake
    // must stand before it and every Start after it.
    journal->push_back("-- frame");
    engine.RunFrame(kFrame);

    EXPECT_THAT(*journal, ElementsAre("root.Awake -> Child", "child.Awake -> Root", "self.Awake -> Child", "-- frame",
                                      "root.Start -> Child", "child.Start -> Root", "self.Start -> Child"));
}

// One input and its expected log text. The name only labels a failure. The line is compared as a
// whole for bad parts, but only as the start of the entry for text that can't be parsed.
struct BadPart {
    const char* name;
    const char* json;
    const char* line;
};

TEST_F(TemplateTest, ABadPartIsLoggedOnceAndSkippedWhileTheRestIsBuilt) {
    // Every case also holds an Image on Root, so finding that component proves that the rest was
    // still built. Where the Image itself has a bad field, the component is kept and only the
    // field falls back to its default.
    const std::vector<BadPart> cases{
        {"unknown component type", R"({"name": "Root", "components": [{"type": "Sparkle"}, {"type": "Image"}]})",
         "Template => Screens/Test: Root: unknown component type \"Sparkle\"; skipped"},
        {"component without a type", R"({"name": "Root", "components": [{"sprite": "x"}, {"type": "Image"}]})",
         "Template => Screens/Test: Root: a component without a \"type\" text; skipped"},
        {"child that is not an object", R"({"name": "Root", "components": [{"type": "Image"}], "children": [3]})",
         "Template => Screens/Test: Root: a child is not an object; skipped"},
        {"unknown member", R"({"name": "Root", "colour": 1, "components": [{"type": "Image"}]})",
         "Template => Screens/Test: Root: unknown member \"colour\"; skipped"},
        {"field of the wrong kind", R"({"name": "Root", "components": [{"type": "Image", "fillAmount": "full"}]})",
         "Template => Screens/Test: Root: \"fillAmount\" of Image is not a number; using the default"},
        {"colour of the wrong shape", R"({"name": "Root", "components": [{"type": "Image", "color": [1, 0, 0]}]})",
         "Template => Screens/Test: Root: \"color\" of Image is not [r, g, b, a]; using the default"},
        {"transform beside a rect transform",
         R"({"name": "Root", "transform": {"position": [1, 1, 1]}, "rectTransform": {},
             "components": [{"type": "Image"}]})",
         "Template => Screens/Test: Root: has both \"transform\" and \"rectTransform\"; the transform is skipped"},
        {"reference that leads nowhere",
         R"({"name": "Root", "components": [{"type": "Image"}, {"type": "Pointer", "target": "../../Elsewhere"}]})",
         "Template => Screens/Test: Root: \"target\" of Pointer: \"../../Elsewhere\" leads to no object"},
        {"reference to an object without the component",
         R"({"name": "Root", "components": [{"type": "Image"}, {"type": "Pointer", "image": "Child"}],
             "children": [{"name": "Child"}]})",
         "Template => Screens/Test: Root: \"image\" of Pointer: leads to \"Child\", which has no Image"},
    };
    for (const BadPart& bad : cases) {
        SCOPED_TRACE(bad.name);
        // The sink belongs to the fixture and would otherwise still hold the line of the previous
        // case.
        log.Clear();

        const auto root = Instantiate(bad.json);

        ASSERT_NE(root, nullptr);
        // The count catches a part that is reported twice, which HasLine alone wouldn't notice.
        EXPECT_EQ(log.Entries().size(), 1u);
        EXPECT_TRUE(log.HasLine(engine::LogLevel::Error, bad.line));
        const auto image = root->GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr);
        // These defaults fit every case, since none gives a valid fill amount or colour. "full"
        // leaves the fill at 1, and a colour of three numbers leaves it white.
        EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
        EXPECT_EQ(image->GetColor(), engine::Color::White());
        // Matters for the case with both kinds of transform: a position of [1, 1, 1] would show
        // here if the plain transform were applied.
        EXPECT_EQ(root->GetTransform().LocalPosition(), (engine::Vector3{0, 0, 0}));
    }
}

TEST_F(TemplateTest, TextThatIsNoTemplateGivesNothingAfterOneLine) {
    // The first text breaks off after the colon, so the reader's message follows the expected
    // start. The second is valid JSON, but a list can't describe an object.
    const std::vector<BadPart> cases{
        {"not JSON", R"({"name": )", "Template => cannot read Screens/Test: "},
        {"a list at the top", R"([{"name": "Root"}])",
         "Template => cannot read Screens/Test: the top is not an object"},
    };
    for (const BadPart& bad : cases) {
        SCOPED_TRACE(bad.name);
        log.Clear();

        EXPECT_EQ(engine::Template::Parse(bad.json, "Screens/Test"), nullptr);
        // Has to stop on failure, because the first entry is read next.
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].Line().rfind(bad.line, 0), 0u) << log.Entries()[0].Line();
    }
}

TEST_F(TemplateTest, TheSharedRegistryKnowsTheEngineComponents) {
    const auto parsed = engine::Template::Parse(
        R"({"name": "Root", "components": [{"type": "Canvas"}, {"type": "RectTransform"}, {"type": "CanvasGroup"},
            {"type": "Image"}, {"type": "Text"}, {"type": "Button"}]})",
        "Screens/Test");
    // Called without a parent or registry, so the fixture's registry plays no part: the object
    // becomes a scene root, and its types come from the shared registry.
    const auto root = parsed->Instantiate();

    EXPECT_EQ(engine.GetScene().FindRoot("Root"), root.get());
    // Asking for the base type counts all components. Six means that each listed type was created
    // once and nothing was added beside them.
    EXPECT_EQ(root->GetComponents<engine::Component>().size(), 6u);
    EXPECT_TRUE(log.Entries().empty());
}

// Needs no engine, because the template is only loaded and inspected, never instantiated. The root
// is swapped by hand for the same reason.
TEST(TemplateLoadTest, ReadsTheResourceAndGivesNothingWithoutALineWhenItIsMissing) {
    const support::TempFolder folder;
    const std::filesystem::path previousRoot = engine::Resources::SetRoot(folder.Path());
    std::filesystem::create_directories(folder.Path() / "Screens");
    std::ofstream(folder.Path() / "Screens" / "Popup.json", std::ios::binary) << R"({"name": "Popup"})";
    engine::CaptureLogSink log;

    const auto popup = engine::Template::Load("Screens/Popup");
    const auto missing = engine::Template::Load("Screens/Nothing");
    // Put back before the assertions: a failing ASSERT leaves the function at once and would
    // otherwise leave the global root pointing at a deleted folder.
    engine::Resources::SetRoot(previousRoot);

    ASSERT_NE(popup, nullptr);
    // The root has already changed back by now, so the template must hold its content without
    // reading the file again.
    EXPECT_EQ(popup->Top().name, "Popup");
    EXPECT_EQ(popup->Origin(), "Screens/Popup");
    EXPECT_EQ(missing, nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
