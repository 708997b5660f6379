/*
 * Checks a timeline's clock: how it stops, resumes, rewinds, reaches its end and starts again.
 * Each test plays a 2 s timeline, which is 120 frames, and compares its time with the number of
 * frames that should have counted. The fixture's end listener counts in ends, which shows whether
 * the end was really reached.
 */
#include "engine/animation/Timeline.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "AnimationTesting.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"

namespace {

using animation_test::kFrame;

class TimelineTest : public testing::Test {
protected:
    TimelineTest() {
        timeline->SetDuration(2.0f);
        (void)timeline->OnEnd().Connect([this] { ++ends; });
    }

    void RunFrames(int count) { animation_test::RunFrames(engine, count); }

    engine::Engine engine;
    std::shared_ptr<engine::GameObject> holder = engine.GetScene().CreateGameObject("HolderCard");
    std::shared_ptr<engine::Timeline> timeline = holder->AddComponent<engine::Timeline>();
    int ends = 0;
};

TEST_F(TimelineTest, StopKeepsTheTimeAndPlayGoesOnFromIt) {
    timeline->Play();
    RunFrames(30);
    timeline->Stop();
    RunFrames(30);
    EXPECT_FLOAT_EQ(timeline->Time(), 30 * kFrame);
    EXPECT_FALSE(timeline->IsPlaying());

    timeline->Play();
    RunFrames(30);

    EXPECT_FLOAT_EQ(timeline->Time(), 60 * kFrame);
    EXPECT_EQ(ends, 0);
}

TEST_F(TimelineTest, TheEndCallsBackOnceInTheFrameTheEndIsReachedAndKeepsTheEnd) {
    // Leaves 0.5 s, or 30 frames: the end must come in the 30th and not in the 29th.
    timeline->SetTime(1.5f);
    timeline->Play();

    RunFrames(29);
    EXPECT_EQ(ends, 0);
    RunFrames(1);
    EXPECT_EQ(ends, 1);
    RunFrames(60);

    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(timeline->IsPlaying());
    EXPECT_FLOAT_EQ(timeline->Time(), 2.0f);
}

TEST_F(TimelineTest, PlayingATimelineAtItsEndStartsItOver) {
    timeline->SetTime(5.0f);
    // 5.0 is cut to the duration. Moving to the end this way does not call the end listeners, as
    // ends stays 0 below.
    EXPECT_FLOAT_EQ(timeline->Time(), 2.0f);

    timeline->Play();
    RunFrames(1);

    EXPECT_FLOAT_EQ(timeline->Time(), kFrame);
    EXPECT_EQ(ends, 0);
}

TEST_F(TimelineTest, RewindingAPlayingTimelineGoesOnFromTheStart) {
    timeline->Play();
    RunFrames(90);

    // Without the rewind, the 90 + 90 frames would pass the end at frame 120 and ends would be 1.
    timeline->SetTime(0.0f);
    RunFrames(90);

    EXPECT_FLOAT_EQ(timeline->Time(), 90 * kFrame);
    EXPECT_EQ(ends, 0);
}

TEST_F(TimelineTest, AnInactiveTimelineHoldsItsTimeAndGoesOnWhenActiveAgain) {
    timeline->Play();
    RunFrames(30);

    holder->SetActive(false);
    RunFrames(60);
    holder->SetActive(true);
    RunFrames(30);

    EXPECT_TRUE(timeline->IsPlaying());
    EXPECT_FLOAT_EQ(timeline->Time(), 60 * kFrame);
}

TEST_F(TimelineTest, AnEndListenerMayPlayTheTimelineAgain) {
    (void)timeline->OnEnd().Connect([this] { timeline->Play(); });
    timeline->Play();

    // Frame 120 reaches the end and the listener plays again from inside the callback. Frame 121
    // is then the first of the new run, so the time is one kFrame.
    RunFrames(121);

    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(timeline->IsPlaying());
    EXPECT_FLOAT_EQ(timeline->Time(), kFrame);
}

}  // namespace
