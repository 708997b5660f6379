/*
 * Saves and loads a small struct through real files in a temporary folder. Save reports success as
 * a bool and Load returns an optional, so failures show up as false or nullopt plus a log line,
 * not as exceptions. The tests check the returned values, the captured log and the files left on
 * disk.
 */
#include "framework/utility/SaveSystem.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/files/Files.hpp"
#include "engine/log/CaptureLogSink.hpp"
#include "support/TempFolder.hpp"

using testing::ElementsAre;

namespace {

struct MinerSave {
    std::string name;
    int level = 0;
    std::vector<double> gold;

    bool operator==(const MinerSave&) const = default;
};

// Generates the JSON conversions with the member names as keys, so renaming a member changes the
// file format. Reading throws if a key is absent or has the wrong type.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(MinerSave, name, level, gold)

std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    // Folders are listed as well as files, at any depth, and sorted because the iteration order is
    // unspecified.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        names.push_back(std::filesystem::relative(entry.path(), folder).string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class SaveSystemTest : public testing::Test {
protected:
    // Members are initialised in this order, and each of the next three uses the one before it.
    support::TempFolder root;
    std::filesystem::path dataFolder = root.Path() / "data";
    std::shared_ptr<engine::Files> files = std::make_shared<engine::Files>(dataFolder, root.Path() / "shipped");
    quarry::SaveSystem<MinerSave> saves{files};
    engine::CaptureLogSink log;

    void SetUp() override { std::filesystem::create_directories(dataFolder); }
};

TEST_F(SaveSystemTest, ASavedObjectComesBackAsItWasAndReplacesTheOlderSave) {
    ASSERT_TRUE(saves.Save({"Digger", 3, {1.5, 2.25}}, "miner"));
    // 0.1 has no exact binary form, so the equality below also demands that doubles survive the
    // text unchanged.
    ASSERT_TRUE(saves.Save({"Digger", 4, {0.1}}, "miner"));

    EXPECT_EQ(saves.Load("miner"), (MinerSave{"Digger", 4, {0.1}}));
    EXPECT_THAT(FileNames(root.Path()), ElementsAre("data", "data/miner.mvc")) << "no temporary file is left";
}

TEST_F(SaveSystemTest, TheFileIsTypedJsonThatPeopleCanRead) {
    ASSERT_TRUE(saves.Save({"Digger", 3, {}}, "miner"));

    std::ifstream file(dataFolder / "miner.mvc");
    const nlohmann::json json = nlohmann::json::parse(file);

    EXPECT_EQ(json, (nlohmann::json{{"name", "Digger"}, {"level", 3}, {"gold", nlohmann::json::array()}}));
}

TEST_F(SaveSystemTest, ANameNeverSavedGivesNothing) {
    EXPECT_EQ(saves.Load("chest"), std::nullopt);
    // A missing save is an ordinary case and is logged as information, not as an error.
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Info, "SaveSystem => SaveFileDidntFound"));
}

TEST_F(SaveSystemTest, NamesThatLeaveTheFolderAreRefused) {
    for (const char* name : {"../x", "a/b", "", "..", "a\\b"}) {
        SCOPED_TRACE(name);
        log.Clear();
        EXPECT_FALSE(saves.Save({"Digger", 1, {}}, name));
        EXPECT_EQ(saves.Load(name), std::nullopt);
        // One refused Save and one refused Load make two lines; the log is cleared for each name.
        EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 2u);
    }
    // Listing from the parent of the data folder would also reveal a file that "../x" had put
    // beside it.
    EXPECT_THAT(FileNames(root.Path()), ElementsAre("data"));
}

TEST_F(SaveSystemTest, AFileThatIsNoSaveGivesNothingAfterOneErrorLine) {
    // This is well-formed JSON, but a number cannot become the name string, so the conversion
    // fails and not the parsing.
    std::ofstream(dataFolder / "miner.mvc") << R"({"name": 5})";

    EXPECT_EQ(saves.Load("miner"), std::nullopt);
    EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 1u);
}

TEST_F(SaveSystemTest, AWriteIntoAMissingFolderFailsWithOneErrorLine) {
    // Save does not create its base folder, which is why the fixture makes one in SetUp.
    const quarry::SaveSystem<MinerSave> nowhere(std::make_shared<engine::Files>(root.Path() / "absent", root.Path()));

    EXPECT_FALSE(nowhere.Save({"Digger", 1, {}}, "miner"));
    EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 1u);
}

}  // namespace
