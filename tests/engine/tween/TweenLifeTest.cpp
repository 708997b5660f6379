/*
 * Checks how tweens wait, loop, end and get killed by stepping an engine in whole frames of 1/60 s
 * and comparing values and callback counts. Many tests build their tween through one helper that
 * writes into fixture members, so a duration in seconds times 60 gives the frame at which
 * something is due. Tests that walk a table of cases keep one engine for the whole table, so they
 * reset or recreate their counters per case, and a tween left playing would disturb the next case.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TweenFixture.hpp"
#include "engine/log/CaptureLogSink.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Image.hpp"

using testing::ElementsAre;

namespace {

class TweenLifeTest : public testing_support::TweenFixture {
public:
    /// A linear float tween from 0 to 10 over 1 s that counts its callbacks.
    std::shared_ptr<engine::Tween> Counted(float duration = 1.0f) {
        auto tween = Tweens().Float(0.0f, 10.0f, duration, [this](float v) { value = v; });
        // Linear ease keeps the expected numbers plain arithmetic: a 1 s tween stands at n / 6
        // after n frames, so 5 after 30 frames.
        tween->WithEase(engine::Ease::Linear).OnUpdate([this] { ++updates; }).OnComplete([this] { ++completions; });
        return tween;
    }

    // Starts outside the 0 to 10 range that Counted writes, so a value still at -1 proves the
    // setter has not run.
    float value = -1.0f;
    int updates = 0;
    int completions = 0;
};

TEST_F(TweenLifeTest, DelayHoldsEverythingBackThenPlaysTheFullDuration) {
    const auto tween = Counted();
    tween->WithDelay(0.5f);
    // 29 frames are 0.483 s, just short of the 0.5 s delay, so neither the setter nor the update
    // callback may have run.
    RunFrames(29);
    EXPECT_EQ(value, -1.0f);
    EXPECT_EQ(updates, 0);
    RunFrames(31);  // 0.5 s of play
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    // Frame 89 in total. The delay takes 30 frames and the play 60, so completion is due at frame
    // 90 and not one frame sooner.
    RunFrames(29);
    EXPECT_EQ(completions, 0);
    RunFrames(1);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);
}

// The frame is counted from the start of the case, not from the previous sample.
struct Sample {
    int frame;
    float value;
};

// Samples must be in rising frame order. If the case completes, its last sample must be the
// completing frame, because the test expects a completion count of 1 at that frame and 0 at the
// others.
struct LoopCase {
    const char* name;
    int loops;
    engine::LoopMode mode;
    std::vector<Sample> samples;
    int completesAtFrame;  // 0: never
};

// Elapsed time picks the pass, and the remainder picks the place in it. Frame 75 is 1.25 s, a
// quarter into pass two: Restart gives 2.5, while Yoyo runs backwards and gives 10 - 2.5 = 7.5.
// Frame 615 is 10.25 s, a quarter into the eleventh pass, which runs forward again, so 2.5.
TEST_F(TweenLifeTest, LoopsRestartOrComeBackAndCompleteOnlyAfterTheLastPass) {
    const LoopCase cases[] = {
        {"three restarts", 3, engine::LoopMode::Restart, {{30, 5.0f}, {75, 2.5f}, {150, 5.0f}, {180, 10.0f}}, 180},
        {"yoyo there and back", 2, engine::LoopMode::Yoyo, {{30, 5.0f}, {75, 7.5f}, {120, 0.0f}}, 120},
        {"yoyo without end",
         engine::Tween::kInfiniteLoops,
         engine::LoopMode::Yoyo,
         {{30, 5.0f}, {90, 5.0f}, {135, 2.5f}, {615, 2.5f}},
         0},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        updates = completions = 0;
        const auto tween = Counted();
        tween->WithLoops(c.loops, c.mode);
        int frame = 0;
        for (const Sample& sample : c.samples) {
            // Samples hold absolute frames, so only the difference is run: 30, then 45 to reach
            // frame 75.
            RunFrames(sample.frame - frame);
            frame = sample.frame;
            EXPECT_NEAR(value, sample.value, 1e-4f) << "at frame " << frame;
            EXPECT_EQ(completions, frame == c.completesAtFrame ? 1 : 0) << "at frame " << frame;
        }
        RunFrames(1);
        EXPECT_EQ(tween->IsActive(), c.completesAtFrame == 0);
        // The endless case is still active here and would go on writing the shared value and
        // counters.
        tween->Kill();
    }
}

TEST_F(TweenLifeTest, UnscaledTweensAndDelayedCallsRunWhileTheGameIsStopped) {
    engine.GetClock().SetTimeScale(0.0f);
    const auto scaled = Counted();
    float unscaledValue = 0.0f;
    const auto unscaled = Tweens().Float(0.0f, 1.0f, 1.0f, [&](float v) { unscaledValue = v; });
    unscaled->WithTimeMode(engine::TimeMode::Unscaled);
    // The 0.7 s call is given no time mode and must still fire with the time scale at 0, at frame
    // 0.7 * 60 = 42. The scaled call would push -1, so a list holding just 42 also proves that it
    // stayed silent.
    std::vector<std::int64_t> calls;
    (void)Tweens().DelayedCall(0.7f, [&] { calls.push_back(engine.GetClock().FrameCount()); });
    (void)Tweens().DelayedCall(
        0.1f, [&] { calls.push_back(-1); }, engine::TimeMode::Scaled);
    RunFrames(60);
    EXPECT_EQ(unscaledValue, 1.0f);
    EXPECT_TRUE(unscaled->IsComplete());
    EXPECT_THAT(calls, ElementsAre(42));
    EXPECT_NEAR(value, 0.0f, 1e-6f);  // the scaled tween plays, but no time passes for it
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenLifeTest, KillByHandleStopsWhereItIsUnlessAskedToComplete) {
    const auto stopped = Counted();
    RunFrames(30);
    stopped->Kill();
    // Enough frames to finish the tween had it survived, so a value still at 5 shows that the kill
    // froze it.
    RunFrames(60);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(stopped->IsDone());
    EXPECT_FALSE(stopped->IsComplete());

    const auto completed = Counted();
    RunFrames(15);
    // Completing happens inside the call: the end value and the completion callback are checked
    // without another frame. The count of 1 comes from this tween alone, as the stopped one left
    // it at 0.
    completed->Kill(true);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(completed->IsComplete());
}

TEST_F(TweenLifeTest, HandleOfAFinishedTweenStaysSafeToUse) {
    engine::CaptureLogSink log;
    const auto tween = Counted(0.1f);
    // The tween lasts 6 frames, so 10 carry it past its end.
    RunFrames(10);
    ASSERT_TRUE(tween->IsComplete());
    tween->Kill();
    tween->Kill(true);
    // None of these calls may revive the tween: three loops do not restart it, and the new
    // callback is dropped with a warning, so completions stays at 1 from the first end.
    tween->WithEase(engine::Ease::OutBack).WithLoops(3).OnComplete([this] { ++completions; });
    RunFrames(10);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_EQ(tween->Progress(), 1.0f);
    EXPECT_TRUE(
        log.HasLine(engine::LogLevel::Warning, "Tween => A completion callback given to a finished tween never runs"));
}

TEST_F(TweenLifeTest, KillByTargetEndsEveryTweenOfThatObjectOnly) {
    auto miner = MakeObject("Miner");
    auto other = MakeObject("Other");
    auto image = miner->AddComponent<engine::Image>();
    const auto move = Tweens().LocalMove(miner->GetTransform(), {1, 0, 0}, 1.0f);
    const auto scale = Tweens().Scale(miner->GetTransform(), {2, 2, 2}, 1.0f);
    const auto fade = Tweens().Fade(*image, 0.0f, 1.0f);
    const auto elsewhere = Tweens().LocalMove(other->GetTransform(), {1, 0, 0}, 1.0f);
    RunFrames(10);
    // The transform and the image count as separate targets although they sit on one object. The
    // result is the number of tweens ended, so repeating the call for the image gives 0.
    EXPECT_EQ(Tweens().Kill(miner->GetTransform()), 2u);
    EXPECT_EQ(Tweens().Kill(*image), 1u);
    EXPECT_EQ(Tweens().Kill(*image), 0u);
    RunFrames(60);
    EXPECT_FALSE(move->IsComplete());
    EXPECT_FALSE(scale->IsComplete());
    EXPECT_FALSE(fade->IsComplete());
    EXPECT_TRUE(elsewhere->IsComplete());
}

TEST_F(TweenLifeTest, KillByTargetReachesTweensTiedToItByHand) {
    auto view = MakeObject("Forge");
    // Counted writes to a plain float, so nothing links this tween to an object until WithTarget
    // does. It is killed before any frame has run and still has to deliver its end value and
    // completion.
    const auto tied = Counted();
    tied->WithTarget(*view);
    EXPECT_EQ(Tweens().Kill(*view, true), 1u);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(value, 10.0f);
}

// The time of destruction matters only for whole objects here; the component case runs between
// frames.
struct DestroyCase {
    const char* name;
    bool destroyComponentOnly;
    bool duringUpdate;
};

// The callbacks hold bare pointers: one that ran on a freed object would be caught by the address sanitizer.
TEST_F(TweenLifeTest, TargetDestroyedMidTweenEndsItWithoutCallingBack) {
    const DestroyCase cases[] = {
        {"object destroyed between frames", false, false},
        {"object destroyed earlier in the frame", false, true},
        {"image component destroyed", true, false},
    };
    for (const DestroyCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto object = MakeObject("Icon");
        auto image = object->AddComponent<engine::Image>();
        engine::Image* bare = image.get();
        int calls = 0;
        const auto fade = Tweens().Fade(*image, 0.0f, 1.0f);
        // Updates add 1 and completion adds 100, so one counter tells them apart: 30 means half
        // the fade and no completion.
        fade->OnUpdate([bare, &calls] { calls += bare->GetColor().a >= 0.0f ? 1 : 0; }).OnComplete([&calls] {
            calls += 100;
        });
        RunFrames(30);
        ASSERT_EQ(calls, 30);
        // Dereferences the local pointers, so it has to run before they are reset below.
        auto destroy = [&] {
            if (c.destroyComponentOnly) {
                engine.GetScene().Destroy(*image);
            } else {
                engine.GetScene().Destroy(*object);
            }
        };
        if (c.duringUpdate) {
            // Destroys the target in the input phase of a frame, and the count must stay at 30, so
            // that same frame's tween step must already leave the callbacks alone. The hook is
            // removed after one frame, since a second run would use pointers that are reset.
            auto hook = engine.AddFrameHook(engine::FramePhase::InputPoll, destroy);
            RunFrames(1);
            engine.RemoveFrameHook(hook);
        } else {
            destroy();
        }
        // While the test held these references the objects would stay in memory, and a late
        // callback through the bare pointer would go unnoticed.
        image.reset();
        object.reset();
        RunFrames(60);
        EXPECT_EQ(calls, 30);
        EXPECT_TRUE(fade->IsDone());
        EXPECT_FALSE(fade->IsComplete());
    }
}

TEST_F(TweenLifeTest, KillFromItsOwnCallbackIsSafe) {
    struct KillCase {
        const char* name;
        bool complete;
        float valueAfter;
        int completionsAfter;
    };
    // Ten frames of a 0 to 10 tween over 60 frames give 10 * 10 / 60 = 10 / 6, the value a plain
    // kill leaves behind.
    const KillCase cases[] = {{"kill", false, 10.0f / 6.0f, 0}, {"kill and complete", true, 10.0f, 1}};
    for (const KillCase& c : cases) {
        SCOPED_TRACE(c.name);
        updates = completions = 0;
        const auto tween = Counted();
        // A bare pointer, because a shared one stored in the tween's own callback would keep the
        // tween alive in a cycle.
        engine::Tween* self = tween.get();
        // Takes the place of the callback set by Counted. If both ran, updates would rise by two a
        // frame and reach 10 after 5 frames.
        tween->OnUpdate([this, self, complete = c.complete] {
            // Compares with == so that the last update, which Kill(true) triggers from inside this
            // callback, counts to 11 without killing again.
            if (++updates == 10) {
                self->Kill(complete);
            }
        });
        RunFrames(60);
        EXPECT_EQ(updates, c.complete ? 11 : 10);  // completing writes the end value, a last update
        EXPECT_NEAR(value, c.valueAfter, 1e-4f);
        EXPECT_EQ(completions, c.completionsAfter);
        EXPECT_TRUE(tween->IsDone());
    }
}

// The shared pointers are taken by value so that the suspended routine owns them; references to
// the caller's temporaries would dangle after the first wait.
engine::Routine WaitsForTween(std::shared_ptr<engine::Tween> tween, std::shared_ptr<std::vector<std::int64_t>> frames,
                              engine::Engine* engine) {
    co_await tween->WaitForCompletion();
    frames->push_back(engine->GetClock().FrameCount());
}

TEST_F(TweenLifeTest, RoutineWaitingForATweenGoesOnInTheFrameAfterItEnds) {
    class Host : public engine::Component {};
    auto host = MakeObject("Host")->AddComponent<Host>();
    auto frames = std::make_shared<std::vector<std::int64_t>>();
    host->StartRoutine(WaitsForTween(Counted(0.5f), frames, &engine));
    const auto killed = Counted();
    host->StartRoutine(WaitsForTween(killed, frames, &engine));
    RunFrames(20);
    killed->Kill();
    RunFrames(20);
    // The tween killed after frame 20 releases its routine in frame 21, and the 0.5 s tween ends
    // at frame 30 and releases its own in 31. The order follows the ends, not the order in which
    // the routines started.
    EXPECT_THAT(*frames, ElementsAre(21, 31));
}

}  // namespace
