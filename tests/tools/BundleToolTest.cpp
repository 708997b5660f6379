/*
 * Drives the bundle tool through its command line entry, with template files in a temporary
 * folder. The tests pack the folder into a bundle, run check on the result and compare the exit
 * code, the printed listing and the captured log. Packing applies the same refusals as checking
 * and must leave no output behind when it refuses. A last test covers the parsing of bundle types
 * by itself.
 */
#include "tools/bundle/BundleTool.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/bundles/ContentBundle.hpp"
#include "engine/log/CaptureLogSink.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "support/TempFolder.hpp"

using testing::HasSubstr;

namespace {

class BundleToolTest : public testing::Test {
protected:
    BundleToolTest() { std::filesystem::create_directories(sources); }

    // Binary mode keeps the bytes as given on every platform. The temporary stream closes at the
    // end of the statement, so the file is complete before the tool reads it.
    void WriteSource(const std::string& fileName, const std::string& text) const {
        std::ofstream(sources / fileName, std::ios::binary) << text;
    }

    int Run(std::vector<std::string> words) {
        // The tool expects the program name as the first argument, as main would pass it.
        words.insert(words.begin(), "quarry-bundle");
        std::vector<const char*> argv;
        for (const std::string& word : words) {
            // The pointers refer into words, which must not change from here until the tool
            // returns.
            argv.push_back(word.c_str());
        }
        // Clearing first means that out holds the text of the latest run only.
        out.str("");
        return quarry::BundleTool::Run(static_cast<int>(argv.size()), argv.data(), out);
    }

    // Only the type varies; the bundle name, version and output path stay fixed, so a test can
    // pack another type and still find the file at output.
    int Pack(const std::string& type = "stoneage") {
        return Run({"pack", "--type", type, "--name", "stoneage", "--version", "7", "--output", output.string(),
                    sources.string()});
    }

    // Declaration order matters: sources and output are built from this folder's path, so it has
    // to be initialized before them.
    support::TempFolder folder;
    std::filesystem::path sources = folder.Path() / "bundles" / "stoneage";
    std::filesystem::path output = folder.Path() / "out" / "assetbundles" / "android" / "stoneage";
    std::ostringstream out;
    engine::CaptureLogSink log;
};

TEST_F(BundleToolTest, PackThenCheckListsEveryTemplateFileByName) {
    WriteSource(
        "stone normal rock.json",
        R"({"name": "stone normal rock", "children": [{"name": "Layer", "components": [{"type": "ScreenLayer"}]}]})");
    WriteSource("stone gate.json", R"({"name": "stone gate", "components": [{"type": "CanvasGroup"}]})");
    WriteSource("notes.md", "not a template");

    ASSERT_EQ(Pack(), quarry::BundleTool::kExitOk) << out.str();
    ASSERT_EQ(Run({"check", "--type", "5", output.string()}), quarry::BundleTool::kExitOk) << out.str();

    // Two objects are listed because notes.md is no template and is skipped. The gate comes first
    // although its file was written second, so the listing does not follow the order of writing.
    EXPECT_EQ(out.str(), "type 5 (StoneAge)\nname stoneage\nversion 7\nobjects 2\n  stone gate\n  stone normal rock\n");
    EXPECT_TRUE(log.Entries().empty());
    // The tool knows the game's component types; the engine's own registry alone refuses the framework's layer.
    EXPECT_FALSE(engine::ContentBundle::LoadFromFile(output, 5, engine::ComponentRegistry::Shared()));
}

TEST_F(BundleToolTest, PackRefusesWhatCheckWouldRefuseAndWritesNothing) {
    struct Case {
        const char* name;
        const char* fileName;
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"an unknown component type", "miner level 1.json", R"({"components": [{"type": "MinerView"}]})",
         "\"MinerView\" is unknown"},
        {"a template that is not JSON", "stone gate.json", "{\"name\": ", "not JSON"},
        {"a template with a bad part", "stone gate.json", R"({"name": "stone gate", "scale": 2})", "unknown member"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an emptied folder; a template left from the case before would add
        // its own refusal and blur the reason.
        std::filesystem::remove_all(sources);
        std::filesystem::create_directories(sources);
        WriteSource(c.fileName, c.text);
        log.Clear();

        EXPECT_EQ(Pack(), quarry::BundleTool::kExitRefused);

        // All cases share one output path, so a file written by any of them would show up here.
        EXPECT_FALSE(std::filesystem::exists(output));
        // The exact count guards the index below and also requires one refusal to be reported
        // once.
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_THAT(log.Entries()[0].Line(), HasSubstr(c.reason));
    }
}

TEST_F(BundleToolTest, CheckRefusesABundleOfAnotherType) {
    WriteSource("stone gate.json", R"({"name": "stone gate"})");
    ASSERT_EQ(Pack(), quarry::BundleTool::kExitOk);

    EXPECT_EQ(Run({"check", "--type", "bronzeage", output.string()}), quarry::BundleTool::kExitRefused);
    // The stoneage type is 5 and bronzeage is 10. Entry 0 is the check's own line only as long as
    // the pack before it logs nothing.
    EXPECT_THAT(log.Entries().at(0).Line(), HasSubstr("bundle type 5, expected 10"));
}

TEST_F(BundleToolTest, EmptyFolderPacksAnEmptyBundleAndAMissingOneIsRefused) {
    // The bundle type need not match the folder or bundle name, and a folder without templates is
    // valid input. The later run shows that a missing folder is a different matter and is refused.
    EXPECT_EQ(Pack("managers"), quarry::BundleTool::kExitOk);
    EXPECT_EQ(Run({"check", "--type", "Managers", output.string()}), quarry::BundleTool::kExitOk);
    EXPECT_THAT(out.str(), HasSubstr("objects 0\n"));

    std::filesystem::remove_all(sources);
    EXPECT_EQ(Pack(), quarry::BundleTool::kExitRefused);
}

TEST_F(BundleToolTest, BadCommandLinesEndWithCodeTwo) {
    // The cases are no command at all, an unknown command, an unknown type name, the type 0, which
    // stands for none, and a pack without its --name.
    const std::vector<std::vector<std::string>> cases{
        {},
        {"unpack"},
        {"check", "--type", "marbleage", "file"},
        {"check", "--type", "0", "file"},
        {"pack", "--type", "stoneage", "--version", "1", "--output", "x", "folder"},
    };
    for (const auto& words : cases) {
        SCOPED_TRACE(testing::PrintToString(words));
        EXPECT_EQ(Run(words), quarry::BundleTool::kExitBadCommandLine);
    }
}

TEST(BundleToolTypeTest, TypesAreNumbersOrNamesInAnyCase) {
    struct Case {
        const char* word;
        std::optional<int> type;
    };
    // The whole word has to match: 5x is not read as 5, and stone age with a space is not
    // stoneage. A number must also belong to a known type, so 0, -5 and 99 give no value.
    const Case cases[] = {{"stoneage", 5}, {"StoneAge", 5}, {"5", 5}, {"ironage", 15}, {"shared", 1},     {"0", {}},
                          {"None", {}},    {"5x", {}},      {"", {}}, {"-5", {}},      {"stone age", {}}, {"99", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(quarry::BundleTool::ParseType(c.word), c.type);
    }
}

}  // namespace
