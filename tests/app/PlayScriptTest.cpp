/*
 * Runs a copy of scripts/play as a child process inside a temporary tree and checks which of the
 * two output streams its text lands on. SetUp fills the tree with the real script, two small shell
 * scripts that print lines where the installer and cmake would be, and a link to the built program
 * at the release path. Play then starts the script with that tree's tools folder at the head of
 * PATH, and the test compares the captured stdout with what the game itself prints.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/DeviceInfo.hpp"
#include "support/ChildProcess.hpp"
#include "support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

// Creates missing parent folders first, so callers may name a path in a folder that does not exist
// yet.
void WriteScript(const fs::path& path, std::string_view body) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    // A new file has no execute bit, and the script could not be started without one. The stream
    // above is a temporary, so the file is already closed and complete here.
    fs::permissions(path, fs::perms::owner_all);
}

/// scripts/play in a copy of the tree whose installer and build tool chatter on stdout, as apt and ninja do, and
/// whose built game is the one under test.
class PlayScriptTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(tree.Path() / "scripts");
        fs::copy_file(fs::path(QUARRY_SOURCE_ROOT) / "scripts" / "play", tree.Path() / "scripts" / "play");
        WriteScript(tree.Path() / "scripts" / "install-deps", "echo 'Reading package lists... Done'");
        WriteScript(tree.Path() / "tools" / "cmake",
                    "echo 'Re-checking globbed directories...'; echo 'ninja: no work to do.'");
        fs::create_directories(tree.Path() / "build" / "release" / "src" / "app");
        // A link rather than a copy, so the script finds a game at its build path while the binary
        // under test stays where it was built.
        fs::create_symlink(QUARRY_PROGRAM, tree.Path() / "build" / "release" / "src" / "app" / "quarry");
    }

    [[nodiscard]] support::ChildOutcome Play(const std::vector<std::string>& arguments) const {
        support::ChildOptions options;
        // The tools folder comes first so that a lookup of cmake finds the echoing script before
        // an installed one. The inherited PATH follows so that ordinary commands still resolve.
        options.environment = {"PATH=" + (tree.Path() / "tools").string() + ":" + std::getenv("PATH")};
        return support::ChildProcess::Run(tree.Path() / "scripts" / "play", arguments, options);
    }

    support::TempFolder tree;
};

}  // namespace

TEST_F(PlayScriptTest, KeepsStdoutForTheGame) {
    const support::ChildOutcome version = Play({"--version"});
    EXPECT_EQ(version.exitCode, 0) << version.err;
    // The comparison is exact, so a single line of installer or build chatter on stdout fails it.
    EXPECT_EQ(version.out, engine::DeviceInfo().ApplicationVersion() + "\n");
    EXPECT_NE(version.err.find("ninja: no work to do."), std::string::npos) << "build output goes to stderr";

    const std::string data = (tree.Path() / "data").string();
    const support::ChildOutcome dump = Play({"--headless", "--frames", "2", "--dump-state", "--data-dir", data});
    EXPECT_EQ(dump.exitCode, 0) << dump.err;
    // With exceptions turned off, text that is not JSON gives a discarded value. The check below
    // then fails and prints the output, instead of the test ending in a parse exception.
    const nlohmann::json state = nlohmann::json::parse(dump.out, nullptr, false);
    EXPECT_TRUE(state.is_object() && state.contains("save") && state.contains("preferences")) << dump.out;
}
