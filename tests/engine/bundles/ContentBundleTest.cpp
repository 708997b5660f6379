/*
 * Writes content bundles as JSON text, reads them back and checks what is kept, what is refused
 * and what survives an unload. ValidText makes the one good bundle, and most cases start from it,
 * often after a single change. Reading goes through ReadText for text in memory or through
 * LoadFromFile and its async form for files. A refused bundle gives a null pointer and an error
 * line, never an exception or a partly loaded bundle.
 */
#include "engine/bundles/ContentBundle.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/bundles/ContentBundleFormat.hpp"
#include "engine/bundles/ContentBundleReader.hpp"
#include "engine/bundles/ContentBundleRequest.hpp"
#include "engine/bundles/ContentBundleWriter.hpp"
#include "engine/log/CaptureLogSink.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/Template.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "support/TempFolder.hpp"

using testing::ElementsAre;

namespace {

constexpr int kStoneAge = 5;

// Has a child with a component, so that reading, refusing and instantiating are also tested below
// the top object.
const nlohmann::json kRock = nlohmann::json::parse(R"({
    "name": "stone normal rock",
    "transform": {"position": [1, 0, 2]},
    "children": [{"name": "Label", "rectTransform": {"size": [40, 20]},
                  "components": [{"type": "Text", "text": "rock"}]}]
})");
const nlohmann::json kGate = nlohmann::json::parse(R"({"name": "stone gate"})");

// The rock is added first and the gate second. The refusal cases rely on this order when they
// change objects[0] and objects[1].
std::string ValidText() {
    engine::ContentBundleWriter writer(kStoneAge, "stoneage", "7");
    writer.AddTemplate("stone normal rock", kRock);
    writer.AddTemplate("stone gate", kGate);
    return writer.Write();
}

// A view without a copy: the text must outlive the span.
std::span<const std::byte> BytesOf(const std::string& text) {
    return std::as_bytes(std::span(text.data(), text.size()));
}

// The last argument names the source in log lines, which is why refusals begin with "refusing
// test: ".
std::shared_ptr<engine::ContentBundle> ReadText(const std::string& text) {
    return engine::ContentBundleReader(kStoneAge, engine::ComponentRegistry::Shared()).Read(BytesOf(text), "test");
}

TEST(ContentBundleTest, WrittenBundleReadsBackWithTheSameObjects) {
    const auto bundle = ReadText(ValidText());

    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->Type(), kStoneAge);
    EXPECT_EQ(bundle->Name(), "stoneage");
    EXPECT_EQ(bundle->ContentVersion(), "7");
    // Sorted by name: the rock was added first but comes second here.
    EXPECT_THAT(bundle->ObjectNames(), ElementsAre("stone gate", "stone normal rock"));
    const auto rock = bundle->FindTemplate("stone normal rock");
    ASSERT_TRUE(rock);
    EXPECT_EQ(rock->Top().name, "stone normal rock");
    ASSERT_EQ(rock->Top().children.size(), 1u);
    EXPECT_EQ(rock->Top().children[0].name, "Label");
    // The label's JSON lists one component, yet two come back and the Text is the second. Code
    // that uses an index must allow for this.
    ASSERT_EQ(rock->Top().children[0].components.size(), 2u);
    EXPECT_EQ(rock->Top().children[0].components[1].type, "Text");
    // The type is split off into its own member, so fields holds just the rest of the JSON object.
    EXPECT_EQ(rock->Top().children[0].components[1].fields, nlohmann::json({{"text", "rock"}}));
    EXPECT_EQ(rock->Top().transform, kRock["transform"]);
    EXPECT_FALSE(bundle->FindTemplate("Stone Normal Rock"));  // names are exact
    EXPECT_FALSE(bundle->FindTemplate("stone normal"));
}

/// One way a bundle file is broken; each must be refused with one line and nothing loaded.
struct Refusal {
    const char* name;
    // Changes a freshly parsed copy of the valid bundle in place, so the cases cannot affect each
    // other.
    std::function<void(nlohmann::json&)> breakIt;
    // A part of the log line, so that a bundle refused for some other reason fails the test.
    const char* expectedReason;
};

// Returns a reference into the document, so assigning to it or adding members changes the bundle
// itself. This is the rock, the object that has children.
nlohmann::json& FirstTemplate(nlohmann::json& bundle) {
    return bundle["objects"][0]["template"];
}

const Refusal kRefusals[] = {
    {"another format", [](auto& b) { b["format"] = "other-bundle"; }, "not a quarry-bundle file"},
    {"no format", [](auto& b) { b.erase("format"); }, "not a quarry-bundle file"},
    {"a newer format version", [](auto& b) { b["formatVersion"] = 2; }, "format version 2"},
    {"format version zero", [](auto& b) { b["formatVersion"] = 0; }, "format version 0"},
    {"format version as text", [](auto& b) { b["formatVersion"] = "1"; }, "\"formatVersion\""},
    {"another bundle type", [](auto& b) { b["bundleType"] = 10; }, "bundle type 10, expected 5"},
    {"bundle type as text", [](auto& b) { b["bundleType"] = "StoneAge"; }, "\"bundleType\""},
    {"no name", [](auto& b) { b.erase("name"); }, "\"name\""},
    {"empty name", [](auto& b) { b["name"] = ""; }, "empty name"},
    {"content version as a number", [](auto& b) { b["contentVersion"] = 7; }, "\"contentVersion\""},
    {"no objects", [](auto& b) { b.erase("objects"); }, "\"objects\""},
    {"an object that is a list", [](auto& b) { b["objects"].push_back(nlohmann::json::array()); }, "not a JSON"},
    {"two objects of one name", [](auto& b) { b["objects"][1]["name"] = "stone normal rock"; }, "two objects"},
    {"an empty object name", [](auto& b) { b["objects"][1]["name"] = ""; }, "empty name"},
    {"an unknown kind", [](auto& b) { b["objects"][1]["kind"] = "sprite"; }, "unknown kind \"sprite\""},
    {"a template that is no object", [](auto& b) { FirstTemplate(b) = "rock"; }, "\"template\""},
    {"a template with an unknown member", [](auto& b) { FirstTemplate(b)["colour"] = "grey"; }, "unknown member"},
    {"a component without a type",
     [](auto& b) {
         // json::array keeps the outer braces a list. The one component in it is the object
         // {"text": "x"}, which has no type.
         FirstTemplate(b)["components"] = nlohmann::json::array({{{"text", "x"}}});
     },
     "without a"},
    {"a child that is no object", [](auto& b) { FirstTemplate(b)["children"].push_back(3); }, "not an object"},
    {"an unknown component type deep down",
     [](auto& b) {
         // Puts the unknown type on the Label, one level down. It must be found while reading and
         // not first when the template is instantiated.
         FirstTemplate(b)["children"][0]["components"].push_back({{"type", "MinerView"}});
     },
     "\"MinerView\" is unknown"},
    {"objects nested too deep",
     [](auto& b) {
         nlohmann::json deep = {{"name", "leaf"}};
         // Wrapping the leaf kMaxTemplateDepth times gives one nested object more than that
         // number. With a limit of 3 the path would be three levels and the leaf, so 4.
         for (std::size_t i = 0; i < engine::ContentBundleFormat::kMaxTemplateDepth; ++i) {
             deep = {{"name", "level"}, {"children", {deep}}};
         }
         FirstTemplate(b) = deep;
     },
     "deeper than"},
};

TEST(ContentBundleTest, BrokenBundlesAreRefusedWholeWithOneLine) {
    for (const Refusal& refusal : kRefusals) {
        SCOPED_TRACE(refusal.name);
        nlohmann::json document = nlohmann::json::parse(ValidText());
        refusal.breakIt(document);
        // A new sink for each case, so the count of one line below covers this case alone.
        engine::CaptureLogSink log;

        std::shared_ptr<engine::ContentBundle> bundle;
        EXPECT_NO_THROW(bundle = ReadText(document.dump()));

        EXPECT_FALSE(bundle);
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
        EXPECT_THAT(log.Entries()[0].Line(), testing::StartsWith("ContentBundle => refusing test: "));
        EXPECT_THAT(log.Entries()[0].Line(), testing::HasSubstr(refusal.expectedReason));
    }
}

TEST(ContentBundleTest, TextsThatAreNoBundleAreRefusedWithOneLine) {
    const std::string valid = ValidText();
    // In order: an object that is never closed, valid JSON that is not an object, empty text, a
    // bundle cut in half, and bytes that are not UTF-8.
    for (const std::string& text : {std::string("{\"format\": \"quarry-bundle\""), std::string("[]"), std::string(),
                                    valid.substr(0, valid.size() / 2), std::string("{\"name\": \"\xff\xfe\"}")}) {
        SCOPED_TRACE(text);
        engine::CaptureLogSink log;
        EXPECT_FALSE(ReadText(text));
        EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 1u);
    }
}

class ContentBundleFileTest : public testing::Test {
protected:
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // test reads it.
    void WriteFile(const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }

    support::TempFolder folder;
    // Built from folder, so it must stay declared after it.
    std::filesystem::path file = folder.Path() / "stoneage";
    engine::CaptureLogSink log;
};

TEST_F(ContentBundleFileTest, FileOverTheCapIsRefusedUnread) {
    WriteFile(ValidText());
    // One byte over the cap is enough. The added zeros would not parse either, so the check for
    // "larger than" shows that the size was the reason.
    std::filesystem::resize_file(file, engine::ContentBundleFormat::kMaxBytes + 1);  // sparse: costs no disk

    EXPECT_FALSE(engine::ContentBundle::LoadFromFile(file, kStoneAge, engine::ComponentRegistry::Shared()));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_THAT(log.Entries()[0].Line(), testing::HasSubstr("larger than"));
}

TEST_F(ContentBundleFileTest, LoadedBundleKeepsNothingOpenAndOutlivesItsFile) {
    WriteFile(ValidText());
    const auto bundle = engine::ContentBundle::LoadFromFile(file, kStoneAge, engine::ComponentRegistry::Shared());
    ASSERT_TRUE(bundle);

    // On Linux this folder has one link per open descriptor, pointing to the opened file. If the
    // bundle still held its file, one of the links would lead to it.
    for (const auto& descriptor : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        // The error_code form does not throw when a link cannot be read. It returns an empty path,
        // which differs from file.
        EXPECT_NE(std::filesystem::read_symlink(descriptor.path(), error), file);
    }
    // Overwrites the file in place, so a bundle that went back to it for its templates would now
    // fail.
    WriteFile("garbage now");
    EXPECT_TRUE(bundle->FindTemplate("stone gate"));
}

TEST_F(ContentBundleFileTest, AsyncLoadIsDoneOnALaterFrame) {
    WriteFile(ValidText());
    std::filesystem::path broken = folder.Path() / "broken";
    std::ofstream(broken, std::ios::binary) << "not a bundle";
    engine::Engine engine;

    const auto request =
        engine::ContentBundle::LoadFromFileAsync(engine, file, kStoneAge, engine::ComponentRegistry::Shared());
    const auto refused =
        engine::ContentBundle::LoadFromFileAsync(engine, broken, kStoneAge, engine::ComponentRegistry::Shared());
    // The request is not done when the call returns, even for a small file; callers have to let a
    // frame run first.
    EXPECT_FALSE(request->IsDone());
    EXPECT_FALSE(request->Bundle());

    engine.RunFrame(1.0f / 60.0f);

    ASSERT_TRUE(request->IsDone());
    ASSERT_TRUE(request->Bundle());
    EXPECT_EQ(request->Bundle()->Name(), "stoneage");
    // Done does not mean loaded: a refused file also finishes, with a null bundle, so callers must
    // check both.
    EXPECT_TRUE(refused->IsDone());
    EXPECT_FALSE(refused->Bundle());
    EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 1u);
}

TEST_F(ContentBundleFileTest, UnloadLetsGoOfObjectsButNeverBreaksWhatWasMadeFromThem) {
    engine::Engine engine;
    auto bundle = ReadText(ValidText());
    ASSERT_TRUE(bundle);
    // Template and instance are taken before the unload, because FindTemplate gives nothing
    // afterwards.
    const auto rock = bundle->FindTemplate("stone normal rock");
    const auto placed = rock->Instantiate();

    bundle->Unload();
    EXPECT_FALSE(bundle->IsLoaded());
    EXPECT_FALSE(bundle->FindTemplate("stone normal rock"));
    EXPECT_TRUE(bundle->ObjectNames().empty());
    // Drops the test's own pointer to the bundle too. From here the template and the placed object
    // must stand without it.
    bundle.reset();
    engine.RunFrame(1.0f / 60.0f);

    EXPECT_EQ(rock->Top().name, "stone normal rock");
    const auto again = rock->Instantiate();
    // One object was made before the unload and one after it; both must have the complete child
    // with its text.
    for (const auto& object : {placed, again}) {
        const engine::GameObject* label = object->FindChild("Label");
        ASSERT_TRUE(label);
        ASSERT_TRUE(label->GetComponent<engine::Text>());
        EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), "rock");
    }
}

}  // namespace
