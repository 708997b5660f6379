/*
 * Checks the synchronous lookup of resources below a replaceable root folder. Each fixture test
 * gets its own directory tree and swaps the global root for the "root" folder inside it, then puts
 * the old root back. Loads either give the exact file text, give nothing silently, or give nothing
 * with an error line.
 */
#include "engine/resources/Resources.hpp"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log/CaptureLogSink.hpp"

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name is part of the folder name, so different tests don't share files;
        // remove_all then clears what an interrupted run left behind.
        folder = std::filesystem::temp_directory_path() /
                 ("quarry-resources-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        // The root lies one level below folder, which leaves room for files that exist but are
        // outside the root.
        std::filesystem::create_directories(folder / "root" / "Data");
        previousRoot = engine::Resources::SetRoot(folder / "root");
    }

    void TearDown() override {
        engine::Resources::SetRoot(previousRoot);
        std::filesystem::remove_all(folder);
    }

    // Paths are relative to folder, not to the resource root, hence the "root/" prefix for
    // loadable files.
    void Write(const std::filesystem::path& file, const std::string& text) const {
        std::ofstream(folder / file, std::ios::binary) << text;
    }

    std::filesystem::path folder;
    std::filesystem::path previousRoot;
};

TEST_F(ResourcesTest, LoadsTheJsonFileOfTheResourcePath) {
    Write("root/Data/GameStatus.json", "{\"gameWorkspace\": 0}\n");

    EXPECT_EQ(engine::Resources::Load("Data/GameStatus"), "{\"gameWorkspace\": 0}\n");
}

TEST_F(ResourcesTest, MissingResourceGivesNothingWithoutALogLine) {
    engine::CaptureLogSink log;

    EXPECT_FALSE(engine::Resources::Load("Data/Nothing").has_value());
    // "Data" exists as a directory, but that doesn't make it a resource.
    EXPECT_FALSE(engine::Resources::Load("Data").has_value());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ResourcesTest, PathsLeavingTheRootAreRefusedWithAnErrorLine) {
    Write("Secret.json", "hidden");
    const std::string absolute = (folder / "Secret").string();
    // All three lead to the existing Secret.json: the second goes down one level and up two,
    // ending beside the root like the first.
    const std::array<std::string, 3> paths{"../Secret", "Data/../../Secret", absolute};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // A new sink for each path keeps the line of an earlier path from satisfying the check.
        engine::CaptureLogSink log;

        EXPECT_FALSE(engine::Resources::Load(path).has_value());
        EXPECT_TRUE(
            log.HasLine(engine::LogLevel::Error, "Resources => refusing a path outside the resource folder: " + path));
    }
}

TEST_F(ResourcesTest, SetRootReturnsThePreviousRoot) {
    const std::filesystem::path other = folder / "other";

    EXPECT_EQ(engine::Resources::SetRoot(other), folder / "root");
    EXPECT_EQ(engine::Resources::Root(), other);
}

// Uses no fixture, because the fixture would replace the very root that is checked here.
TEST(ResourcesDefaultTest, DefaultRootIsTheShippedResourcesFolder) {
    EXPECT_EQ(engine::Resources::Root(), std::filesystem::path(QUARRY_CONTENT_DIR) / "Resources");
}

}  // namespace
