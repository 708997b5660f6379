/*
 * Launches the program headless as a child process and checks the hosted game from its outputs:
 * log lines on stderr and the state dump on stdout. Each test makes its own temporary folder,
 * writes an input file there if it needs one, runs once and then reads the result. The helpers
 * count log lines and build the command line; they keep nothing between tests.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/AwaitedContent.hpp"
#include "support/ChildProcess.hpp"
#include "support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

/// Lines of the level load's awaited content are not counted.
std::size_t CountLinesWith(const std::string& text, std::string_view part) {
    std::size_t count = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // A line counts once even if it holds the part several times.
        count += line.find(part) != std::string::npos && !support::IsAwaitedContentLine(line) ? 1 : 0;
    }
    return count;
}

/// The program run headless on a data folder of its own for 60 frames, with the state dumped at the end.
support::ChildOutcome RunGame(const support::TempFolder& folder, std::vector<std::string> extra = {}) {
    std::vector<std::string> arguments{"--headless",   "--frames",   "60",
                                       "--dump-state", "--data-dir", (folder.Path() / "data").string()};
    // Options for a single test come after the common ones, each followed by its value.
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return support::ChildProcess::Run(QUARRY_PROGRAM, arguments);
}

}  // namespace

TEST(HostedGameTest, FreshDataFolderLaunchesTheGameOnceWithoutAnError) {
    const support::TempFolder folder;

    const support::ChildOutcome outcome = RunGame(folder);

    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(CountLinesWith(outcome.err, "[ERROR]"), 0u) << outcome.err;
    for (const std::string_view line : {"Stations Data Loaded!", "Level Data Loaded!"}) {
        // Exactly one line each: none would mean that the data was not loaded, two that the game
        // was launched twice.
        EXPECT_EQ(CountLinesWith(outcome.err, line), 1u) << line << "\n" << outcome.err;
    }
    // The whole of stdout has to be one JSON value, so a log line straying into it would fail
    // here.
    EXPECT_TRUE(nlohmann::json::accept(outcome.out)) << outcome.out;
}

TEST(HostedGameTest, ImportedGoldIsDumpedAsImported) {
    const support::TempFolder folder;
    const std::string gold = R"({"currency":50.0})";
    // The save entry is a string that itself holds JSON, so the inner text is built first and gets
    // escaped by the outer dump. The temporary stream closes with the statement, before the child
    // reads the file.
    std::ofstream(folder.Path() / "state.json") << nlohmann::json{{"save", {{"SOFT_CURRENCY_DATA", gold}}}}.dump();

    const support::ChildOutcome outcome = RunGame(folder, {"--import-state", (folder.Path() / "state.json").string()});

    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    // Unpacks the same nesting in reverse: the outer parse reads the dump, the inner one the text
    // of the save entry.
    const auto dumped = nlohmann::json::parse(
        nlohmann::json::parse(outcome.out).at("save").at("SOFT_CURRENCY_DATA").get<std::string>());
    EXPECT_GE(dumped.at("currency"), 50.0) << "kept, with the forge's income on top";
}

TEST(HostedGameTest, DebugConsoleListsTheLevelOptions) {
    const support::TempFolder folder;

    const support::ChildOutcome outcome = RunGame(folder, {"--debug-console"});

    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    // The options are looked for in stderr because a headless run shows no console; each must be
    // listed once.
    EXPECT_EQ(CountLinesWith(outcome.err, "DebugConsole => option StopLevel (Level Stopper)"), 1u) << outcome.err;
    EXPECT_EQ(CountLinesWith(outcome.err, "DebugConsole => option CompleteLevel (Level Changer)"), 1u);
}
