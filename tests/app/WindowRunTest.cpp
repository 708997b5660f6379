/*
 * Starts the built program as a child process and judges it from outside: by its exit code, the
 * lines in its error output, the state dump on its standard output and the image files it writes.
 * Play adds a data folder inside the fixture's temporary folder, so two runs in one test share
 * their data while separate tests do not. The picture tests run the program twice with matching
 * options and compare the PNG files byte by byte, which holds only while drawing depends on
 * nothing but those options.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/AwaitedContent.hpp"
#include "support/ChildProcess.hpp"
#include "support/FileBytes.hpp"
#include "support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

/// The seed copy of a first run reports each bundle it copies as a warning; those lines and the level load's
/// awaited content are left out here.
int CountOf(const std::string& text, const std::string& part) {
    // The level tag and the source name stand next to each other in a log line, so for "[WARN]"
    // this becomes "[WARN] InitializeStartupBundlesCommand => " and matches that command's
    // warnings alone.
    const std::string seedCopy = part + " InitializeStartupBundlesCommand => ";
    int count = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Lines are counted, not matches: a line that holds the part twice still adds one.
        const bool counted = line.find(part) != std::string::npos && line.find(seedCopy) == std::string::npos &&
                             !support::IsAwaitedContentLine(line);
        count += counted ? 1 : 0;
    }
    return count;
}

/// The program run as a child on a data folder of its own, with SDL's video driver chosen by the test.
class WindowRunTest : public testing::Test {
protected:
    [[nodiscard]] support::ChildOutcome Play(const std::string& videoDriver, std::vector<std::string> arguments) const {
        // The list is a copy, so adding to it leaves the caller's arguments alone. A second Play
        // in the same test gets the same folder and meets whatever the first run left there.
        arguments.insert(arguments.end(), {"--data-dir", (folder.Path() / "data").string()});
        support::ChildOptions options;
        // SDL takes its video backend from this variable. A name it does not know makes opening a
        // window fail, while "offscreen" gives a window without a display.
        options.environment = {"SDL_VIDEODRIVER=" + videoDriver};
        return support::ChildProcess::Run(QUARRY_PROGRAM, arguments, options);
    }

    support::TempFolder folder;
};

}  // namespace

TEST_F(WindowRunTest, WithoutADisplayTheGameRunsHeadlessAfterOneWarning) {
    const support::ChildOutcome outcome = Play("no-such-driver", {"--frames", "3"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    // Exactly one: a warning repeated in each of the three frames would fail here.
    EXPECT_EQ(CountOf(outcome.err, "[WARN]"), 1) << outcome.err;
    // The message is matched in two pieces, around the parentheses, so the reason given between
    // them is free to vary.
    EXPECT_NE(outcome.err.find("[WARN] Application => cannot open a window ("), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find("); running headless"), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find("stopped after 3 frames"), std::string::npos) << outcome.err;
}

TEST_F(WindowRunTest, AWindowRunsItsFramesAndTakesScreenshotsLikeAHeadlessRun) {
    const fs::path windowShot = folder.Path() / "window.png";
    const fs::path headlessShot = folder.Path() / "headless.png";
    const support::ChildOutcome window =
        Play("offscreen", {"--frames", "3", "--window", "300x400", "--screenshot", windowShot.string()});
    EXPECT_EQ(window.exitCode, 0) << window.err;
    EXPECT_EQ(CountOf(window.err, "[WARN]") + CountOf(window.err, "[ERROR]"), 0) << window.err;
    EXPECT_NE(window.err.find("stopped after 3 frames"), std::string::npos) << window.err;

    // The window size must equal that of the first run, or the two pictures could not have the
    // same bytes.
    const support::ChildOutcome headless = Play("no-such-driver", {"--headless", "--frames", "3", "--window", "300x400",
                                                                   "--screenshot", headlessShot.string()});
    EXPECT_EQ(headless.exitCode, 0) << headless.err;
    // Two empty results would compare equal, so the next check proves something only if this one
    // holds.
    EXPECT_FALSE(support::ReadFileBytes(windowShot).empty());
    EXPECT_EQ(support::ReadFileBytes(windowShot), support::ReadFileBytes(headlessShot));
}

TEST_F(WindowRunTest, TwoRunsOfOneScriptAndSeedGiveTheSameScreenshots) {
    const fs::path script = folder.Path() / "script.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // script before a child reads it. Press and release fall on frames 2 and 3, inside the four
    // frames run below.
    std::ofstream(script) << R"([{"frame": 2, "event": "press", "screen": [500, 900]},
                                  {"frame": 3, "event": "release", "screen": [500, 900]}])";
    for (const char* run : {"first", "second"}) {
        SCOPED_TRACE(run);
        // Both runs use the same file names in folders of their own, so the second cannot
        // overwrite the first.
        fs::create_directories(folder.Path() / run);
        const support::ChildOutcome outcome = Play(
            "no-such-driver", {"--headless", "--frames", "4", "--seed", "7", "--script", script.string(),
                               "--screenshot", (folder.Path() / run / "shot.png").string(), "--screenshot-at", "3"});
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        EXPECT_TRUE(fs::exists(folder.Path() / run / "shot-3.png"));
    }
    for (const char* name : {"shot.png", "shot-3.png"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(support::ReadFileBytes(folder.Path() / "first" / name),
                  support::ReadFileBytes(folder.Path() / "second" / name));
    }
}

TEST_F(WindowRunTest, ScreenshotsCountedFromTheLevelStartAreNamedByTheirFrameFromTheRunsStart) {
    const fs::path shot = folder.Path() / "shots" / "shot.png";
    fs::create_directories(shot.parent_path());

    // "L+n" counts from the frame in which the level starts, a plain number from the start of the
    // run. Both kinds are mixed here to show that the file names use the run's count for either.
    const support::ChildOutcome outcome =
        Play("no-such-driver", {"--headless", "--frames", "L+3", "--dump-state", "--screenshot", shot.string(),
                                "--screenshot-at", "L+0", "--screenshot-at", "L+2", "--screenshot-at", "2"});

    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    // The last match is the final dump. The key with its quotes and colon is 8 characters long, so
    // the number begins at 8 past the match, and stoll stops at the first character after the
    // digits.
    const auto at = outcome.out.rfind("\"frame\":");
    ASSERT_NE(at, std::string::npos) << outcome.out;
    const std::int64_t last = std::stoll(outcome.out.substr(at + 8));
    // The run ends at L+3, so L+0 is last - 3 and L+2 is last - 1. With a last frame of 13 the
    // files would be shot-10.png, shot-12.png and shot-2.png.
    for (const std::int64_t frame : {last - 3, last - 1, std::int64_t{2}}) {
        SCOPED_TRACE(frame);
        EXPECT_TRUE(fs::exists(shot.parent_path() / ("shot-" + std::to_string(frame) + ".png")));
    }
    EXPECT_TRUE(fs::exists(shot));
}
