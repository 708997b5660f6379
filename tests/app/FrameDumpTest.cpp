/*
 * Runs the program as a child process with frame dumps asked for on its command line, then reads
 * the dumps from stdout, one JSON value a line. The runs share a fixed seed and wall clock, so two
 * runs on separate data folders can be compared value by value. The tests cover the order and
 * content of the dumps, their lack of effect on the game, their reuse as an import file, the frame
 * stamps in the log file and the exit code when a level-relative frame never comes.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/ChildProcess.hpp"
#include "support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

std::vector<nlohmann::json> LinesOf(const std::string& out) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        // With exceptions off, a line that is not JSON becomes a discarded value instead of ending
        // the test. It still takes its place in the list, so stray output shows up in the size
        // checks.
        lines.push_back(nlohmann::json::parse(line, nullptr, false));
    }
    return lines;
}

/// A headless run of fixed seed and wall clock on a fresh data folder, with the exit dump.
support::ChildOutcome RunGame(const fs::path& data, std::vector<std::string> extra) {
    std::vector<std::string> arguments{"--headless",          "--seed",       "1",          "--wall-clock",
                                       "2026-01-02T03:04:05", "--dump-state", "--data-dir", data.string()};
    // The extra arguments go last, after the fixed ones, so a value that belongs to an option must
    // directly follow it within the extra list.
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return support::ChildProcess::Run(QUARRY_PROGRAM, arguments);
}

TEST(FrameDumpTest, DumpsAtFramesComeInFrameOrderEachOnOneLineTheExitDumpLast) {
    const support::TempFolder folder;

    const support::ChildOutcome outcome =
        RunGame(folder.Path() / "data", {"--frames", "30", "--dump-state-at", "20", "--dump-state-at", "1"});

    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    const std::vector<nlohmann::json> dumps = LinesOf(outcome.out);
    // Two dumps at frames and one at exit. The size is asserted because the loop below indexes the
    // expected frames by it.
    ASSERT_EQ(dumps.size(), 3u) << outcome.out;
    // The command line asks for 20 before 1, so this order shows that dumps follow the frames and
    // not the arguments.
    const std::vector<int> frames{1, 20, 30};
    // One frame is 1/60 s of the wall clock too: frame 30 is half a second on, still within the start's second.
    for (std::size_t i = 0; i < dumps.size(); ++i) {
        SCOPED_TRACE(i);
        // A discarded line is not an object, so it stops here with the output shown, before the
        // member lookups that would throw on it.
        ASSERT_TRUE(dumps[i].is_object()) << outcome.out;
        EXPECT_EQ(dumps[i].at("frame"), frames[i]);
        EXPECT_EQ(dumps[i].at("wallClock"), "2026-01-02T03:04:05");
        EXPECT_TRUE(dumps[i].at("save").is_object() && dumps[i].at("preferences").is_object());
    }
}

TEST(FrameDumpTest, DumpsLeaveTheRunAsItWouldBeWithoutThem) {
    // Each run gets a data folder of its own below this one, so the second does not start from
    // what the first saved.
    const support::TempFolder folder;
    const std::vector<std::string> frames{"--frames", "40"};

    const support::ChildOutcome plain = RunGame(folder.Path() / "plain", frames);
    std::vector<std::string> dumping = frames;
    // The frames take in the first one, two in a row and the last one. Frame 40 is also the end of
    // the run, where the exit dumps follow as well.
    for (const char* frame : {"1", "2", "10", "39", "40"}) {
        dumping.insert(dumping.end(), {"--dump-state-at", frame, "--dump-world-at", frame});
    }
    dumping.push_back("--dump-world");
    const support::ChildOutcome dumped = RunGame(folder.Path() / "dumped", dumping);

    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    ASSERT_EQ(dumped.exitCode, 0) << dumped.err;
    const std::vector<nlohmann::json> lines = LinesOf(dumped.out);
    // Five frames with a state and a world dump each make ten lines, and the two exit dumps make
    // twelve.
    ASSERT_EQ(lines.size(), 12u) << dumped.out;
    // The last line of both runs is the state at exit. Equal values mean that the ten dumps on the
    // way changed neither the save nor the clock nor anything else the state holds.
    EXPECT_EQ(lines.back(), LinesOf(plain.out).back());
    EXPECT_EQ(lines[lines.size() - 2].at("frame"), 40) << "the world at exit, before the state at exit";
    // The member "nodes" tells a world dump from a state dump here, as both carry a frame.
    EXPECT_TRUE(lines[lines.size() - 2].contains("nodes"));
}

TEST(FrameDumpTest, AFrameDumpIsAStateFileAndAFrameAfterTheEndIsReported) {
    const support::TempFolder folder;
    // The run ends at frame 10, so 5 can be served and 11 cannot. The late one costs a message but
    // not the exit code.
    const support::ChildOutcome first =
        RunGame(folder.Path() / "first", {"--frames", "10", "--dump-state-at", "5", "--dump-state-at", "11"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_NE(first.err.find("the state dump at frame 11 is after the run's end; skipped"), std::string::npos)
        << first.err;
    const std::vector<nlohmann::json> dumps = LinesOf(first.out);
    // Frame 5 and the exit at frame 10; the skipped dump leaves no line.
    ASSERT_EQ(dumps.size(), 2u);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // second run opens it.
    std::ofstream(folder.Path() / "at5.json") << dumps.front().dump();

    // A single frame on a fresh folder leaves the game little time to change what it imported.
    const support::ChildOutcome second =
        RunGame(folder.Path() / "second", {"--frames", "1", "--import-state", (folder.Path() / "at5.json").string()});

    ASSERT_EQ(second.exitCode, 0) << second.err;
    // The loop goes over the imported keys, so the second run may save further keys but must keep
    // these with the same text.
    for (const auto& [key, text] : dumps.front().at("save").items()) {
        SCOPED_TRACE(key);
        EXPECT_EQ(LinesOf(second.out).back().at("save").at(key), text);
    }
}

TEST(FrameDumpTest, TheLogFileCarriesTheFrameOfEachLineWrittenWhileTheFramesRun) {
    const support::TempFolder folder;

    const support::ChildOutcome outcome = RunGame(folder.Path() / "data", {"--frames", "10"});

    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    std::ifstream log(folder.Path() / "data" / "quarry.log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);) {
        lines.push_back(line);
    }
    // Gives the first line that holds the text, or an empty string when there is none. The empty
    // string would satisfy a check for absence and fail a check for presence.
    const auto lineWith = [&lines](std::string_view text) {
        const auto found = std::find_if(lines.begin(), lines.end(),
                                        [text](const std::string& line) { return line.find(text) != line.npos; });
        return found == lines.end() ? std::string() : *found;
    };
    EXPECT_EQ(lineWith(" starting").find(" frame "), std::string::npos) << "written before the first frame";
    // The frame stands right before the level in the log file, and the closing line still counts
    // as frame 10, the last one run.
    EXPECT_NE(lineWith("stopped after 10 frames").find(" frame 10 [INFO] "), std::string::npos);
    EXPECT_EQ(outcome.err.find(" frame 10 [INFO] "), std::string::npos) << "stderr keeps its form";
}

TEST(FrameDumpTest, FramesFromALevelStartThatNeverComesEndTheRunAsSuch) {
    const support::TempFolder folder;
    // An empty shipped folder has no level to start.
    fs::create_directories(folder.Path() / "content");

    const support::ChildOutcome outcome =
        RunGame(folder.Path() / "data",
                {"--frames", "20", "--dump-state-at", "L+0", "--content-dir", (folder.Path() / "content").string()});

    // The run goes through its 20 frames and then reports a failure of its own, since "L+0" had no
    // level start to count from.
    EXPECT_EQ(outcome.exitCode, 5) << outcome.err;
    EXPECT_NE(outcome.err.find("level never started in 20 frames"), std::string::npos) << outcome.err;
}

}  // namespace
