/*
 * Checks the text that FileLogSink writes to disk. The tests log through the static Log functions,
 * which reach a sink for as long as it lives, and compare the whole file with the expected lines.
 * Time comes from a stepped wall clock, so timestamps are exact and change only when a test
 * advances it. Most tests put the sink in a block of its own so that it is destroyed before the
 * file is read.
 */
#include "engine/log/FileLogSink.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/log/Log.hpp"
#include "engine/time/Clock.hpp"
#include "engine/time/SteppedWallClock.hpp"
#include "support/TempFolder.hpp"

namespace {

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class FileLogSinkTest : public testing::Test {
protected:
    support::TempFolder folder;
    std::filesystem::path path = folder.Path() / "quarry.log";
    std::shared_ptr<engine::SteppedWallClock> clock =
        std::make_shared<engine::SteppedWallClock>(engine::LocalDateTime{2026, 1, 2, 3, 4, 5});
    engine::CaptureLogSink quiet;  // keeps the lines outside the sink's life off stderr
};

TEST_F(FileLogSinkTest, WritesOneTimestampedLinePerEntryOnlyWhileAlive) {
    engine::Log::Info("Mine", "before the sink");
    {
        const engine::FileLogSink sink(path, clock);
        ASSERT_TRUE(sink.IsOpen());
        // The line break is written as a backslash and an n, which keeps one entry on one line.
        engine::Log::Warning("Mine", "rock\nsplit");
        // 61 seconds take 03:04:05 to 03:05:06, so both the minute and the second must change.
        clock->Advance(61);
        engine::Log::Info("", "bare");
    }
    engine::Log::Info("Mine", "after the sink");
    EXPECT_EQ(ReadText(path),
              "2026-01-02T03:04:05 [WARN] Mine => rock\\nsplit\n"
              "2026-01-02T03:05:06 [INFO] bare\n");
}

TEST_F(FileLogSinkTest, LinesCarryTheFrameOnlyWhileAFrameClockIsSet) {
    // Declared outside the block because the sink is given its address and must not outlive it.
    engine::Clock frames;
    {
        engine::FileLogSink sink(path, clock);
        engine::Log::Info("Mine", "before the frames");
        sink.SetFrameClock(&frames);
        frames.BeginFrame(1.0f / 60.0f);
        // The second BeginFrame makes this frame 2, the number expected in the file.
        frames.BeginFrame(1.0f / 60.0f);
        engine::Log::Info("Mine", "in a frame");
        // Takes the clock away again, after which lines go back to the form without a frame.
        sink.SetFrameClock(nullptr);
        engine::Log::Info("Mine", "after the frames");
    }
    EXPECT_EQ(ReadText(path),
              "2026-01-02T03:04:05 [INFO] Mine => before the frames\n"
              "2026-01-02T03:04:05 frame 2 [INFO] Mine => in a frame\n"
              "2026-01-02T03:04:05 [INFO] Mine => after the frames\n");
}

TEST_F(FileLogSinkTest, EachSinkMovesTheEarlierRunsFileAsideReplacingTheOneBefore) {
    // Stands for the file set aside earlier. It must be overwritten by "last run" and not be kept
    // or added to.
    std::ofstream(path.string() + ".1") << "two runs ago\n";
    std::ofstream(path) << "last run\n";
    {
        const engine::FileLogSink sink(path, clock);
        engine::Log::Info("Mine", "this run");
    }
    EXPECT_EQ(ReadText(path), "2026-01-02T03:04:05 [INFO] Mine => this run\n");
    EXPECT_EQ(ReadText(path.string() + ".1"), "last run\n");
}

TEST_F(FileLogSinkTest, UnopenableFileLeavesOtherSinksServed) {
    const engine::CaptureLogSink capture;
    // The parent folder does not exist, so the file cannot be opened. The constructor still
    // returns, and IsOpen tells the failure.
    const engine::FileLogSink sink(folder.Path() / "missing-folder" / "quarry.log", clock);
    EXPECT_FALSE(sink.IsOpen());
    engine::Log::Error("Mine", "still heard");
    EXPECT_TRUE(capture.HasLine(engine::LogLevel::Error, "Mine => still heard"));
}

}  // namespace
