/*
 * Checks how a sequence places tweens, pauses and callbacks on one timeline and plays them as a
 * whole, including loops and playing backwards. The tests build a sequence first and only then run
 * frames, since it takes no more parts once it has started. Ramps write to the fixture's weight
 * and callbacks add to its journal, so both the values and the order of events can be compared.
 * Sixty frames make one second, which turns the times in the code into the frame numbers in the
 * journal.
 */
#include "engine/tween/Sequence.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TweenFixture.hpp"
#include "engine/log/CaptureLogSink.hpp"
#include "engine/scene/Transform.hpp"

using testing::ElementsAre;

namespace {

class SequenceTest : public testing_support::TweenFixture {
public:
    /// A linear ramp of the pipe weight, as the forge opens and closes its pipe.
    std::shared_ptr<engine::Tween> Ramp(float from, float to, float seconds) {
        // The ramp writes through the fixture, so when several ramps run, the last one to write
        // decides the weight.
        auto ramp = Tweens().Float(from, to, seconds, [this](float v) { weight = v; });
        ramp->WithEase(engine::Ease::Linear);
        return ramp;
    }

    // Puts the frame number before the text, so that one comparison checks both the order and the
    // time of the events.
    void Note(const std::string& what) {
        journal.push_back(std::to_string(engine.GetClock().FrameCount()) + ":" + what);
    }

    float weight = 0.0f;
    std::vector<std::string> journal;
};

struct ForgeShape {
    const char* name;
    std::function<void(SequenceTest&, engine::Sequence&)> build;
};

// The pipe opens from 2.0 s to 5.0 s and closes from 6.5 s to 10.5 s, then the whole pass plays backwards, and
// so on without end. Placed at those times, or earlier with start delays that count from the placing.
TEST_F(SequenceTest, InsertedRampsPlayAtTheirTimesForwardThenBackward) {
    const ForgeShape shapes[] = {
        {"inserted at 2.0 and 6.5 s",
         [](SequenceTest& t, engine::Sequence& s) {
             s.Insert(2.0f, t.Ramp(0, 100, 3)).Insert(6.5f, t.Ramp(100, 0, 4));
         }},
        {"inserted at 1.0 and 6.0 s with delays of 1.0 and 0.5 s",
         [](SequenceTest& t, engine::Sequence& s) {
             // The delay adds to the place in the sequence: 1.0 + 1.0 starts the opening at 2.0 s,
             // and 6.0 + 0.5 the closing at 6.5 s, as in the first shape.
             auto opening = t.Ramp(0, 100, 3);
             opening->WithDelay(1.0f);
             auto closing = t.Ramp(100, 0, 4);
             closing->WithDelay(0.5f);
             s.Insert(1.0f, opening).Insert(6.0f, closing);
         }},
    };
    struct Sample {
        float seconds;
        float weight;
    };
    // Times after 10.5 s fall in the backward pass. 11.5 s is 9.5 s of the sequence, where three
    // quarters of the closing are done and 25 is left. From 21 s it runs forward again: 23.5 s is
    // 2.5 s, a sixth of the opening.
    constexpr Sample kSamples[] = {
        {1.5f, 0.0f},    {3.5f, 50.0f},  {5.5f, 100.0f}, {8.5f, 50.0f},         {11.5f, 25.0f},
        {15.0f, 100.0f}, {17.5f, 50.0f}, {20.5f, 0.0f},  {23.5f, 50.0f / 3.0f},
    };
    for (const ForgeShape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        weight = 0.0f;
        auto pipe = Tweens().CreateSequence();
        shape.build(*this, *pipe);
        pipe->WithLoops(engine::Tween::kInfiniteLoops, engine::LoopMode::Yoyo);
        // The last ramp starts at 6.5 s and lasts 4 s; a start delay counts towards the length.
        EXPECT_FLOAT_EQ(pipe->GetDuration(), 10.5f);
        int frame = 0;
        for (const Sample& sample : kSamples) {
            // Adding a half rounds to the nearest frame, so a product just below a whole number
            // does not lose one.
            const int target = static_cast<int>(sample.seconds * 60.0f + 0.5f);
            RunFrames(target - frame);
            frame = target;
            EXPECT_NEAR(weight, sample.weight, 1e-3f) << "at " << sample.seconds << " s";
        }
        EXPECT_TRUE(pipe->IsActive());
        // An endless sequence would go on writing the weight while the next shape is measured.
        pipe->Kill();
    }
}

TEST_F(SequenceTest, AppendedPartsIntervalsAndCallbacksFollowOneAnother) {
    auto object = MakeObject();
    engine::Transform& transform = object->GetTransform();
    auto sequence = Tweens().CreateSequence();
    auto across = Tweens().LocalMove(transform, {1, 0, 0}, 0.5f);
    across->WithEase(engine::Ease::Linear).OnComplete([this] { Note("across"); });
    auto up = Tweens().LocalMove(transform, {1, 1, 0}, 0.5f);
    // The parts end at 0.5, 0.75 and 1.25 s, which are frames 30, 45 and 75. The callback at time
    // zero runs with the first frame, not while the sequence is being built.
    sequence->InsertCallback(0.0f, [this] { Note("start"); })
        .Append(across)
        .AppendInterval(0.25f)
        .AppendCallback([this] { Note("rested"); })
        .Append(up);
    sequence->OnComplete([this] { Note("done"); });
    EXPECT_FLOAT_EQ(sequence->GetDuration(), 1.25f);

    RunFrames(15);
    EXPECT_NEAR(transform.LocalPosition().x, 0.5f, 1e-5f);
    RunFrames(25);  // resting: the second move has not begun
    EXPECT_EQ(transform.LocalPosition(), (engine::Vector3{1, 0, 0}));
    // Eighty frames in all, five more than the sequence needs, so the last move has surely ended.
    RunFrames(40);
    EXPECT_EQ(transform.LocalPosition(), (engine::Vector3{1, 1, 0}));
    EXPECT_THAT(journal, ElementsAre("1:start", "30:across", "45:rested", "75:done"));
    EXPECT_TRUE(across->IsComplete());
}

TEST_F(SequenceTest, RestartingLoopsRewindAndRunTheirCallbacksEachPass) {
    auto object = MakeObject();
    engine::Transform& transform = object->GetTransform();
    auto sequence = Tweens().CreateSequence();
    auto move = Tweens().LocalMove(transform, {1, 0, 0}, 0.5f);
    move->WithEase(engine::Ease::Linear);
    sequence->InsertCallback(0.0f, [this] { Note("pass"); }).Append(move).WithLoops(3);
    sequence->OnComplete([this] { Note("done"); });
    RunFrames(31);
    EXPECT_NEAR(transform.LocalPosition().x, 1.0f / 30.0f, 1e-4f);  // back at the start, one frame on
    RunFrames(59);
    EXPECT_EQ(transform.LocalPosition().x, 1.0f);
    // The callback at time zero runs again in the frame where a pass wraps round, at 30 and 60.
    // Frame 90 ends the third pass and starts no fourth, so it notes only the end.
    EXPECT_THAT(journal, ElementsAre("1:pass", "30:pass", "60:pass", "90:done"));
}

TEST_F(SequenceTest, YoyoPassRunsCallbacksAgainOnTheWayBack) {
    auto sequence = Tweens().CreateSequence();
    sequence->AppendInterval(1.0f).InsertCallback(0.25f, [this] { Note("quarter"); });
    sequence->WithLoops(2, engine::LoopMode::Yoyo).OnComplete([this] { Note("done"); });
    RunFrames(120);
    // The way back passes 0.25 s at 2.0 - 0.25 = 1.75 s, which is frame 105.
    EXPECT_THAT(journal, ElementsAre("15:quarter", "105:quarter", "120:done"));
}

// One long frame passes several parts that write the same weight: the one the sequence's time ends in, or passed
// last on the way, decides it.
TEST_F(SequenceTest, LongFrameLeavesThePartPassedLastInEffect) {
    auto sequence = Tweens().CreateSequence();
    sequence->Append(Ramp(0, 1, 1)).Append(Ramp(1, 2, 1)).WithLoops(2, engine::LoopMode::Yoyo);
    // Passes the whole first ramp and stops halfway through the second, whose value must win over
    // the first ramp's end value of 1.
    engine.RunFrame(1.5f);
    EXPECT_NEAR(weight, 1.5f, 1e-5f);
    engine.RunFrame(0.5f);
    EXPECT_EQ(weight, 2.0f);
    // 3.5 s of the 4 s have passed, so the sequence stands at 0.5 s on its way back. The second
    // ramp is rewound on the way, and its start value of 1 must not overwrite the first ramp's
    // 0.5.
    engine.RunFrame(1.5f);  // back to 0.5 s of the sequence
    EXPECT_NEAR(weight, 0.5f, 1e-5f);
}

TEST_F(SequenceTest, KillingTheSequenceEndsWhatItHolds) {
    auto sequence = Tweens().CreateSequence();
    auto ramp = Ramp(0, 100, 1);
    ramp->OnComplete([this] { Note("ramp done"); });
    sequence->Append(ramp).AppendCallback([this] { Note("end"); });
    RunFrames(30);
    sequence->Kill();
    RunFrames(60);
    // The weight stays where frame 30 left it: killing neither jumps to the end nor lets the ramp
    // go on alone.
    EXPECT_NEAR(weight, 50.0f, 1e-3f);
    EXPECT_TRUE(journal.empty());
    // A killed tween is done but not complete, and neither its completion callback nor the
    // sequence's later callback runs.
    EXPECT_TRUE(ramp->IsDone());
    EXPECT_FALSE(ramp->IsComplete());
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

TEST_F(SequenceTest, BuildingIsRefusedOnceTheSequencePlays) {
    engine::CaptureLogSink log;
    auto sequence = Tweens().CreateSequence();
    sequence->Append(Ramp(0, 100, 1));
    auto running = Ramp(0, 1, 1);
    // One frame is enough to start both the sequence and the separate ramp, which is what makes
    // the two additions below invalid.
    RunFrames(1);
    sequence->Append(Ramp(0, 100, 1));
    auto fresh = Tweens().CreateSequence();
    fresh->Append(running);  // already playing on its own
    // The unchanged lengths show that the refused parts left no trace: the first sequence keeps
    // its one second and the new one stays empty.
    EXPECT_FLOAT_EQ(sequence->GetDuration(), 1.0f);
    EXPECT_FLOAT_EQ(fresh->GetDuration(), 0.0f);
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Warning,
                            "Sequence => A sequence that has started takes nothing more; the addition is dropped"));
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Warning,
                            "Sequence => Only a tween that has not started and is in no "
                            "other sequence can join one; dropped"));
}

}  // namespace
