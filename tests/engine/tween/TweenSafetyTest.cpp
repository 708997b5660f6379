/*
 * Checks that a tween which throws, kills its siblings or creates new tweens from inside a
 * callback leaves the rest of the runner in order. Exceptions are raised from each kind of game
 * code a tween calls, and the captured log plus a healthy sibling tween show how far the damage
 * goes. The later tests change the set of tweens while the runner is stepping it, then look at
 * what happened in that very frame and in the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "TweenFixture.hpp"
#include "engine/log/CaptureLogSink.hpp"
#include "engine/scene/Transform.hpp"

namespace {

class TweenSafetyTest : public testing_support::TweenFixture {
public:
    // Being a member of the derived fixture, it is built after the engine and destroyed before it.
    engine::CaptureLogSink log;
};

void Throw() {
    throw std::runtime_error("boom");
}

// The factory receives the runner so that the faulty tween is created inside the test, on that
// test's engine.
struct FaultCase {
    const char* name;
    std::function<std::shared_ptr<engine::Tween>(engine::TweenRunner&)> make;
};

TEST_F(TweenSafetyTest, ThrowingGameCodeIsLoggedAndEndsThatTweenOnly) {
    const FaultCase cases[] = {
        {"update callback",
         [](engine::TweenRunner& tweens) {
             auto tween = tweens.Float(0, 1, 0.5f, [](float) {});
             tween->OnUpdate(Throw);
             return tween;
         }},
        {"setter", [](engine::TweenRunner& tweens) { return tweens.Float(0, 1, 0.5f, [](float) { Throw(); }); }},
        {"getter",
         [](engine::TweenRunner& tweens) {
             return tweens.To(
                 [] {
                     Throw();
                     // Unreachable, but it gives the lambda its float return type; without it the
                     // getter would return void.
                     return 0.0f;
                 },
                 [](float) {}, 1, 1);
         }},
        {"delayed call", [](engine::TweenRunner& tweens) { return tweens.DelayedCall(0.1f, Throw); }},
        {"tween inside a sequence",
         [](engine::TweenRunner& tweens) {
             auto sequence = tweens.CreateSequence();
             sequence->Append(tweens.Float(0, 1, 0.2f, [](float) { Throw(); }));
             return sequence;
         }},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Errors are counted per case, so lines from the previous case must go first.
        log.Clear();
        const auto faulty = c.make(Tweens());
        int siblingUpdates = 0;
        bool siblingCompleted = false;
        // Made after the faulty tween and exactly 30 frames long, so a step cut short by the
        // exception would cost it an update or its completion.
        const auto sibling = Tweens().Float(0, 1, 0.5f, [](float) {});
        sibling->OnUpdate([&] { ++siblingUpdates; }).OnComplete([&] { siblingCompleted = true; });
        RunFrames(30);
        EXPECT_TRUE(log.HasLine(engine::LogLevel::Error, "Tween => Exception in a tween: boom; that tween ends"));
        // A tween that stayed alive after throwing could log again on later frames, so a count of
        // one shows that it ended at the first fault.
        EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 1u);
        EXPECT_EQ(siblingUpdates, 30);
        EXPECT_TRUE(siblingCompleted);
    }
}

TEST_F(TweenSafetyTest, ThrowingPartOfASequenceLeavesTheRestOfItPlaying) {
    auto sequence = Tweens().CreateSequence();
    float healthy = 0.0f;
    auto broken = Tweens().Float(0, 1, 0.2f, [](float) { Throw(); });
    // Both parts start at 0, and the healthy one lasts 0.5 s, so the sequence is due to complete
    // at frame 30 although its other part broke off.
    sequence->Insert(0.0f, broken).Insert(0.0f, Tweens().Float(0, 1, 0.5f, [&](float v) { healthy = v; }));
    RunFrames(30);
    EXPECT_FALSE(broken->IsActive());
    EXPECT_EQ(healthy, 1.0f);
    EXPECT_TRUE(sequence->IsComplete());
}

TEST_F(TweenSafetyTest, KillingEveryTweenOfTheTargetFromOneOfThemStopsThemAllAtOnce) {
    auto miner = MakeObject();
    engine::Transform& transform = miner->GetTransform();
    // One counter per tween, in creation order. The expected {1, 0, 0} relies on the runner
    // stepping tweens in that order, with the killer first.
    std::vector<int> updates(3, 0);
    std::vector<std::shared_ptr<engine::Tween>> tweens{Tweens().LocalMove(transform, {1, 0, 0}, 1.0f),
                                                       Tweens().Scale(transform, {2, 2, 2}, 1.0f),
                                                       Tweens().LocalRotate(transform, {0, 0, 90}, 1.0f)};
    tweens[0]->OnUpdate([&] {
        ++updates[0];
        // The count of 3 includes the tween that is running this callback. The other two must be
        // skipped in the same frame, which is why the scale is still 1 at the end.
        EXPECT_EQ(Tweens().Kill(transform), 3u);
    });
    tweens[1]->OnUpdate([&] { ++updates[1]; });
    tweens[2]->OnUpdate([&] { ++updates[2]; });
    RunFrames(3);
    EXPECT_EQ(updates, (std::vector<int>{1, 0, 0}));
    for (const auto& tween : tweens) {
        EXPECT_TRUE(tween->IsDone());
    }
    EXPECT_EQ(transform.LocalScale(), (engine::Vector3{1, 1, 1}));
}

TEST_F(TweenSafetyTest, TweenMadeDuringTheTweenPhaseStartsNextFrame) {
    auto object = MakeObject();
    engine::Transform& transform = object->GetTransform();
    std::shared_ptr<engine::Tween> follower;
    auto leader = Tweens().Float(0, 1, 1.0f, [](float) {});
    leader->OnUpdate([&] {
        // The callback runs on every update of the leader, and the check makes it create just one
        // follower.
        if (!follower) {
            follower = Tweens().LocalMove(transform, {60, 0, 0}, 1.0f);
            follower->WithEase(engine::Ease::Linear);
        }
    });
    RunFrames(1);
    // The follower exists since this frame but has not moved. Its first step comes in the next
    // one: 60 units over 60 frames, so 1 unit.
    EXPECT_EQ(transform.LocalPosition().x, 0.0f);
    RunFrames(1);
    EXPECT_NEAR(transform.LocalPosition().x, 1.0f, 1e-4f);
}

TEST_F(TweenSafetyTest, CompletingATweenWithoutEndJumpsToTheEndOfItsPass) {
    auto object = MakeObject();
    engine::Transform& transform = object->GetTransform();
    int completions = 0;
    auto bounce = Tweens().LocalMove(transform, {1, 0, 0}, 1.0f);
    bounce->WithLoops(engine::Tween::kInfiniteLoops, engine::LoopMode::Yoyo).OnComplete([&] { ++completions; });
    RunFrames(90);  // halfway back in the second pass
    // With no last pass to jump to, the current one decides. The second yoyo pass runs from 1 back
    // to 0, so completing lands on 0, where a forward pass would give 1.
    EXPECT_EQ(Tweens().Kill(transform, true), 1u);
    EXPECT_EQ(transform.LocalPosition().x, 0.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(bounce->IsComplete());
}

}  // namespace
