/*
 * Runs the headless loop for a fixed number of frames and with a stop request, checking the clocks
 * and the single quit call, then checks pause listeners on an engine without a loop.
 */
#include "engine/loop/HeadlessLoop.hpp"

#include <gtest/gtest.h>

#include "engine/loop/Engine.hpp"

TEST(HeadlessLoopTest, RunsTheFramesAdvancingEveryClockThenReportsQuit) {
    engine::EngineSettings settings;
    settings.steppedClocks = true;
    // 120 frames make two seconds, so the wall clock must pass midnight and end at 00:00:01 on the
    // next day.
    settings.wallClockStart = engine::LocalDateTime{2026, 1, 1, 23, 59, 59};
    engine::Engine engine(settings);
    int quits = 0;
    engine.AddQuitListener([&] { ++quits; });
    const std::atomic<bool> stop{false};

    EXPECT_EQ(engine::HeadlessLoop::Run(engine, 120, false, stop), 120);

    EXPECT_EQ(quits, 1);
    EXPECT_EQ(engine.GetClock().FrameCount(), 120);
    // Added up in float step by step, so the expected value gathers similar rounding error to a
    // running float sum.
    float expected = 0.0f;
    for (int i = 0; i < 120; ++i) {
        expected += engine::HeadlessLoop::kFrameSeconds;
    }
    EXPECT_NEAR(engine.GetClock().Time(), expected, 1e-4);
    EXPECT_NEAR(engine.MonotonicClock().NowSeconds(), 2.0, 1e-4);
    EXPECT_EQ(engine.WallClock().Now(), (engine::LocalDateTime{2026, 1, 2, 0, 0, 1}));
}

TEST(HeadlessLoopTest, StopsWhenAskedAndStillShutsDown) {
    engine::Engine engine;
    int quits = 0;
    engine.AddQuitListener([&] { ++quits; });
    // Set before the loop starts, so no frame runs, yet the quit listener is still called once.
    const std::atomic<bool> stop{true};
    EXPECT_EQ(engine::HeadlessLoop::Run(engine, std::nullopt, false, stop), 0);
    EXPECT_EQ(quits, 1);
}

TEST(ApplicationEventsTest, PauseAndResumeAreReportedOnceEach) {
    engine::Engine engine;
    std::vector<bool> seen;
    const auto id = engine.AddPauseListener([&](bool paused) { seen.push_back(paused); });
    engine.SetPaused(true);
    // Nothing changes here, so the listener must not hear it a second time.
    engine.SetPaused(true);
    engine.SetPaused(false);
    engine.RemoveListener(id);
    engine.SetPaused(true);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}
