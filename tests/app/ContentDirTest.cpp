/*
 * Checks which content folder the application loads from, by default and with --content-dir. Parse
 * makes the options, RunLogs runs the application briefly, and a logged message about the agent
 * list tells whether that asset was found.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "app/Application.hpp"
#include "app/CommandLine.hpp"
#include "engine/log/CaptureLogSink.hpp"
#include "engine/resources/Resources.hpp"
#include "support/TempFolder.hpp"

namespace {

constexpr const char* kMissingAgents = "the asset \"Data/ConfigData/CD_AgentDataList\" did not load";

// Dereferences the options unchecked, so it may be given only arguments that parse.
quarry::LaunchOptions Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "quarry");
    return *quarry::CommandLine::Parse(static_cast<int>(args.size()), args.data()).options;
}

/// Runs two headless frames with the options and gives back what was logged; the resource root is put back.
class ContentDirTest : public testing::Test {
protected:
    ~ContentDirTest() override { engine::Resources::SetRoot(previousRoot); }

    // The log capture has to exist before the application runs. The frame limit ends the run, and
    // saved data goes to the temporary folder.
    bool RunLogs(quarry::LaunchOptions options, const char* text) {
        options.headless = true;
        options.frames = quarry::FrameReference::Absolute(2);
        options.dataDir = data.Path();
        const engine::CaptureLogSink log;
        quarry::Application(options).Run();
        return log.Contains(text);
    }

    support::TempFolder data;
    // Read while the fixture is built, before a run can move the root.
    std::filesystem::path previousRoot = engine::Resources::Root();
};

TEST_F(ContentDirTest, DefaultsToTheShippedFolderBuiltBesideTheProgram) {
    const quarry::LaunchOptions options = Parse({});
    EXPECT_EQ(options.contentDir, std::filesystem::path(QUARRY_CONTENT_DIR));
    EXPECT_TRUE(std::filesystem::exists(options.contentDir / "Resources" / "Data" / "ConfigData"));
    EXPECT_TRUE(std::filesystem::exists(options.contentDir / "assetbundles" / "android" / "shared"));
    EXPECT_FALSE(RunLogs(options, kMissingAgents));
}

TEST_F(ContentDirTest, FlagMovesTheResourcesWithTheShippedFolder) {
    support::TempFolder content;
    std::filesystem::copy(std::filesystem::path(QUARRY_CONTENT_DIR) / "Resources", content.Path() / "Resources",
                          std::filesystem::copy_options::recursive);
    // The shipped folder has this file, so the message can appear only if the copy was used.
    std::filesystem::remove(content.Path() / "Resources" / "Data" / "ConfigData" / "CD_AgentDataList.json");
    // Kept in a named string because Parse receives a pointer into it.
    const std::string folder = content.Path().string();

    const quarry::LaunchOptions options = Parse({"--content-dir", folder.c_str()});

    EXPECT_EQ(options.contentDir, content.Path());
    EXPECT_TRUE(RunLogs(options, kMissingAgents));
    EXPECT_EQ(engine::Resources::Root(), content.Path() / "Resources");
}

}  // namespace
