/*
 * Drives a RunSchedule with a bare engine and checks in which frames it writes dumps, when it asks
 * the engine to quit and which outcome Finish gives. The fixture's frame hook stands for the level
 * start: once the frame count matches levelStartsIn it sets levelStartFrame, which the schedule
 * reads through a callback. A test sets levelStartsIn or isStdoutOpen, builds the schedule, calls
 * Run and then Finish. The dump callback records the frames in written.
 */
#include "app/RunSchedule.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/loop/FramePhase.hpp"

using quarry::FrameReference;
using quarry::RunSchedule;
using testing::ElementsAre;

namespace {

/// An engine without a game: the level "starts" during a chosen frame, before its end, as the game's level flow
/// reports it.
class RunScheduleTest : public testing::Test {
protected:
    RunScheduleTest() {
        startHook = engine.AddFrameHook(engine::FramePhase::Animation, [this] {
            // An empty optional does not equal a number, so a test that leaves levelStartsIn unset
            // has a level that does not start.
            if (levelStartsIn == engine.GetClock().FrameCount()) {
                levelStartFrame = levelStartsIn;
            }
        });
    }
    // The hook captures this fixture, so it is taken off the engine before the members it uses are
    // destroyed.
    ~RunScheduleTest() override { engine.RemoveFrameHook(startHook); }

    RunSchedule::DumpRequests StateDumps(std::vector<FrameReference> frames) {
        return {"state", std::move(frames), [this](std::int64_t frame) {
                    // The frame is recorded before the result is given, so written also holds an
                    // attempt that failed.
                    written.push_back(frame);
                    return isStdoutOpen;
                }};
    }

    // The schedule works on the fixture's engine and callbacks, so the returned pointer must not
    // outlive the fixture. The level start is passed as a function because it is not known yet at
    // this point.
    std::unique_ptr<RunSchedule> Schedule(std::optional<FrameReference> lastFrame,
                                          std::vector<FrameReference> dumpFrames, bool scriptWaits = false) {
        std::vector<RunSchedule::DumpRequests> dumps;
        dumps.push_back(StateDumps(std::move(dumpFrames)));
        return std::make_unique<RunSchedule>(
            engine, [this] { return levelStartFrame; }, lastFrame, std::move(dumps), scriptWaits);
    }

    /// Runs frames until the engine is asked to quit or `most` have run; gives the number run.
    std::int64_t Run(std::int64_t most) {
        std::int64_t ran = 0;
        // The quit request is looked at between frames, so the frame in which it is made still
        // counts as run.
        while (ran < most && !engine.IsQuitRequested()) {
            engine.RunFrame(1.0f / 60);
            ++ran;
        }
        return ran;
    }

    engine::Engine engine;
    engine::ListenerId startHook = 0;
    std::optional<std::int64_t> levelStartsIn;
    std::optional<std::int64_t> levelStartFrame;
    std::vector<std::int64_t> written;
    bool isStdoutOpen = true;
};

// With the level starting in frame 4, the references 2 and 0 from the start become frames 6 and 4.
// Together with the absolute 3 and 1, given out of order, the dumps come at 1, 3, 4 and 6.
TEST_F(RunScheduleTest, DumpsComeAtTheEndOfTheirFramesInFrameOrder) {
    levelStartsIn = 4;
    const auto schedule = Schedule(std::nullopt, {FrameReference::FromLevelStart(2), FrameReference::Absolute(3),
                                                  FrameReference::FromLevelStart(0), FrameReference::Absolute(1)});
    Run(10);
    EXPECT_THAT(written, ElementsAre(1, 3, 4, 6));
    EXPECT_EQ(schedule->Finish(), RunSchedule::Outcome::Ran);
}

TEST_F(RunScheduleTest, ARunCountedFromTheLevelStartEndsInItsLastFrame) {
    levelStartsIn = 2;
    const auto schedule = Schedule(FrameReference::FromLevelStart(5), {});
    // The start in frame 2 plus 5 gives frame 7 as the last one, and the engine must be asked to
    // quit there although 100 frames are allowed.
    EXPECT_EQ(Run(100), 7);
    EXPECT_EQ(schedule->Finish(), RunSchedule::Outcome::Ran);
}

TEST_F(RunScheduleTest, ADumpAfterTheEndIsReportedOnceAndSkipped) {
    engine::CaptureLogSink log;
    const auto schedule = Schedule(std::nullopt, {FrameReference::Absolute(2), FrameReference::Absolute(50)});
    // Five frames reach the dump at 2 but not the one at 50. The skipped dump costs a warning, and
    // the outcome is still Ran.
    Run(5);
    EXPECT_EQ(schedule->Finish(), RunSchedule::Outcome::Ran);
    EXPECT_THAT(written, ElementsAre(2));
    EXPECT_EQ(log.CountOf(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("the state dump at frame 50 is after the run's end; skipped"));
}

TEST_F(RunScheduleTest, ADumpThatCannotBeWrittenEndsTheRunAtOnce) {
    isStdoutOpen = false;
    const auto schedule = Schedule(std::nullopt, {FrameReference::Absolute(3), FrameReference::Absolute(4)});
    // The failed write at frame 3 stops the run in that same frame, so the dump due at frame 4 is
    // not attempted.
    EXPECT_EQ(Run(10), 3);
    EXPECT_THAT(written, ElementsAre(3));
    EXPECT_EQ(schedule->Finish(), RunSchedule::Outcome::DumpNotWritten);
}

struct NeverStartedCase {
    const char* name;
    std::optional<FrameReference> lastFrame;
    std::vector<FrameReference> dumps;
    bool scriptWaits;
    // The number of frames Run may use, while framesRun is the number it should use. They differ
    // when the schedule itself asks to quit.
    std::int64_t framesGiven;
    std::int64_t framesRun;
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class RunScheduleNeverStartedTest : public RunScheduleTest, public testing::WithParamInterface<NeverStartedCase> {};

TEST_P(RunScheduleNeverStartedTest, ARunWaitingForALevelThatNeverStartsEndsAsSuch) {
    engine::CaptureLogSink log;
    const auto schedule = Schedule(GetParam().lastFrame, GetParam().dumps, GetParam().scriptWaits);
    EXPECT_EQ(Run(GetParam().framesGiven), GetParam().framesRun);
    EXPECT_EQ(schedule->Finish(), RunSchedule::Outcome::LevelNeverStarted);
    EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("level never started"));
    EXPECT_TRUE(written.empty());
}

// The first two cases use up their 30 frames without a quit request, and Finish gives the outcome.
// The third waits for its last frame, so the schedule must give up at kLevelStartLimit although
// 100 more frames are on offer.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunScheduleNeverStartedTest,
    testing::Values(
        NeverStartedCase{"dump_from_the_start", std::nullopt, {FrameReference::FromLevelStart(0)}, false, 30, 30},
        NeverStartedCase{"script_from_the_start", std::nullopt, {}, true, 30, 30},
        NeverStartedCase{"last_frame_from_the_start",
                         FrameReference::FromLevelStart(3),
                         {},
                         false,
                         RunSchedule::kLevelStartLimit + 100,
                         RunSchedule::kLevelStartLimit}),
    [](const testing::TestParamInfo<NeverStartedCase>& info) { return std::string(info.param.name); });

// Here levelStartsIn is unset too, yet the outcome is Ran, because neither the end nor the dump is
// counted from the level start.
TEST_F(RunScheduleTest, ARunCountingOnlyAbsoluteFramesNeedsNoLevelStart) {
    const auto schedule = Schedule(FrameReference::Absolute(3), {FrameReference::Absolute(2)});
    Run(3);
    EXPECT_EQ(schedule->Finish(), RunSchedule::Outcome::Ran);
}

}  // namespace
