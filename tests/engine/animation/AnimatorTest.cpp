/*
 * Runs animated objects through an engine in fixed steps and checks which state an animator is in,
 * how far its clip has played and which events reach the object's listener. The tests set bools or
 * triggers first and then run frames, because it is the running frame that lets a parameter choose
 * a state. Expected counts follow from the frame length: 15 frames make 0.25 s, so kFrame is 1/60
 * s. The log sink in the fixture lets a test demand either silence or exact error lines.
 */
#include "engine/animation/Animator.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AnimationTesting.hpp"
#include "engine/log/CaptureLogSink.hpp"
#include "engine/loop/Engine.hpp"

using animation_test::AnimatedObject;
using animation_test::kForgeController;
using animation_test::kFrame;
using animation_test::kMinerController;
using testing::ElementsAre;

namespace {

// GoogleTest builds a new fixture for each test, so objects, clock and log lines do not carry over
// from one test to the next.
class AnimatorTest : public testing::Test {
protected:
    void RunFrames(int count) { animation_test::RunFrames(engine, count); }

    engine::Engine engine;
    engine::CaptureLogSink log;
};

// --- Bools choose a state ---

struct PoseCase {
    // Becomes the suffix of the test's name, where GoogleTest accepts just letters, digits and
    // underscores and wants no two cases alike.
    const char* name;
    bool isFloating;
    bool isMining;
    bool isCompleted;
    const char* state;
};

class AnimatorPoseTest : public AnimatorTest, public testing::WithParamInterface<PoseCase> {};

TEST_P(AnimatorPoseTest, TheBoolsChooseTheStateInTheSameFrame) {
    AnimatedObject miner(engine.GetScene(), "Miner", kMinerController);
    miner.animator->SetBool("isMining", true);
    RunFrames(3);  // away from the default state first, so that every pose must be chosen
    const PoseCase& pose = GetParam();
    miner.animator->SetBool("isFloating", pose.isFloating);
    // Set by id while the other two are set by name, so both ways of addressing a parameter are
    // covered.
    miner.animator->SetBool(engine::Animator::ParameterId("isMining"), pose.isMining);
    miner.animator->SetBool("isCompleted", pose.isCompleted);

    RunFrames(1);

    EXPECT_EQ(miner.animator->CurrentStateName(), pose.state);
    EXPECT_TRUE(log.Entries().empty());
}

// In the idle row the miner leaves Mining although no bool is true any more. In the last row two
// bools are true at once and Floating is taken, so the order of the controller's transitions
// matters.
INSTANTIATE_TEST_SUITE_P(Poses, AnimatorPoseTest,
                         testing::Values(PoseCase{"idle", false, false, false, "Idle"},
                                         PoseCase{"floating", true, false, false, "Floating"},
                                         PoseCase{"mining", false, true, false, "Mining"},
                                         PoseCase{"completed", false, false, true, "Completed"},
                                         PoseCase{"first_transition_written_wins", true, true, false, "Floating"}),
                         [](const testing::TestParamInfo<PoseCase>& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, AStateChosenAgainByItsBoolsDoesNotRestart) {
    AnimatedObject miner(engine.GetScene(), "Miner", kMinerController);
    miner.animator->SetBool("isMining", true);
    RunFrames(10);

    miner.animator->SetBool("isMining", true);
    RunFrames(5);

    // 15 frames are 0.25 s of a 0.5 s clip, which gives 0.5. Had the second SetBool restarted the
    // state, 5 frames would give about 0.167.
    EXPECT_FLOAT_EQ(miner.animator->NormalizedTime(), 15 * kFrame / 0.5f);
}

// --- Triggers ---

struct TriggerCase {
    const char* name;
    // Frames before which the trigger is set. A number listed twice sets it twice before the same
    // frame runs.
    std::vector<int> setAtFrames;
    bool resetAfterSetting;
    int presses;
};

class AnimatorTriggerTest : public AnimatorTest, public testing::WithParamInterface<TriggerCase> {};

TEST_P(AnimatorTriggerTest, ATriggerPlaysOnceForEveryTimeATransitionUsesIt) {
    AnimatedObject forge(engine.GetScene(), "Forge", kForgeController);
    const TriggerCase& trigger = GetParam();
    // 180 frames are 3 s, which leaves time for two presses and for the return to Idle checked at
    // the end.
    for (int frame = 0; frame < 180; ++frame) {
        for (const int setAt : trigger.setAtFrames) {
            if (setAt == frame) {
                forge.animator->SetTrigger("buttons");
            }
        }
        // The reset comes after the set and before the frame runs, so no frame finds the trigger
        // pending.
        if (trigger.resetAfterSetting) {
            forge.animator->ResetTrigger("buttons");
        }
        engine.RunFrame(kFrame);
    }

    EXPECT_EQ(forge.listener->CountOf("ButtonsPressed"), trigger.presses);
    EXPECT_TRUE(forge.animator->IsInState("Idle"));
}

// A trigger is a flag and not a counter: {0, 0} sets it twice before any use and gives one press.
// With {0, 10} the first set has been used before frame 10, so the second counts anew and gives 2.
INSTANTIATE_TEST_SUITE_P(Triggers, AnimatorTriggerTest,
                         testing::Values(TriggerCase{"set_once", {0}, false, 1},
                                         TriggerCase{"set_twice_before_use", {0, 0}, false, 1},
                                         TriggerCase{"set_again_while_it_plays", {0, 10}, false, 2},
                                         TriggerCase{"set_again_after_it_played", {0, 60}, false, 2},
                                         TriggerCase{"reset_before_use", {0}, true, 0}),
                         [](const testing::TestParamInfo<TriggerCase>& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, AClipThatPlaysOnceHoldsItsEnd) {
    AnimatedObject miner(engine.GetScene(), "Miner", kMinerController);
    miner.animator->SetBool("isCompleted", true);

    RunFrames(59);
    EXPECT_LT(miner.animator->NormalizedTime(), 1.0f);
    // 119 frames have now run, which is past the end of the clip. The normalized time must stop at
    // exactly 1.0 instead of growing on, and the state must not be left.
    RunFrames(60);

    EXPECT_TRUE(miner.animator->IsInState("Completed"));
    EXPECT_FLOAT_EQ(miner.animator->NormalizedTime(), 1.0f);
}

// --- Events ---

struct EventCase {
    int frames;
    int hits;
};

TEST_F(AnimatorTest, ALoopingClipSendsItsEventByNameOnEveryPass) {
    // The swing is 0.5 s long and hits at its middle: 0.25 s, 0.75 s, 1.25 s ... after the state was entered.
    const std::vector<EventCase> cases{{14, 0}, {15, 1}, {44, 1}, {45, 2}, {75, 3}, {600, 20}};
    // A new miner per case starts the count from zero. The frame counts sit on both sides of a
    // hit: 14 frames (0.233 s) give none, 15 (0.25 s) give one. 600 frames are 10 s, or 20 swings.
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.frames);
        AnimatedObject miner(engine.GetScene(), "Miner", kMinerController);
        miner.animator->SetBool("isMining", true);

        RunFrames(c.frames);

        EXPECT_EQ(miner.listener->CountOf("MiningHitAnimationEvent"), c.hits);
        // The total equals the hits, so no other message reached the listener.
        EXPECT_EQ(miner.listener->heard.size(), static_cast<std::size_t>(c.hits));
        // Without this, the miners of earlier cases would stay in the scene and go on swinging
        // during the later ones.
        engine.GetScene().Destroy(*miner.object);
    }
}

TEST_F(AnimatorTest, OneLongFrameSendsTheEventOfEveryPassItCrosses) {
    AnimatedObject miner(engine.GetScene(), "Miner", kMinerController);
    miner.animator->SetBool("isMining", true);

    // 1.3 s crosses the hits at 0.25, 0.75 and 1.25 s in one step. Comparing just the final clip
    // position with the event would lose the earlier passes.
    engine.RunFrame(1.3f);

    EXPECT_EQ(miner.listener->CountOf("MiningHitAnimationEvent"), 3);
}

TEST_F(AnimatorTest, AnEventReceiverThatThrowsIsLoggedAndTheAnimationsGoOn) {
    AnimatedObject miner(engine.GetScene(), "Miner", kMinerController);
    AnimatedObject other(engine.GetScene(), "Other", kMinerController);
    miner.listener->onMessage = [](std::string_view) { throw std::runtime_error("pickaxe broke"); };
    miner.animator->SetBool("isMining", true);
    other.animator->SetBool("isMining", true);

    // 45 frames are 0.75 s, so two hits per miner. The exception must end neither the throwing
    // miner's own later events nor those of the other miner.
    RunFrames(45);

    EXPECT_EQ(miner.listener->CountOf("MiningHitAnimationEvent"), 2);
    EXPECT_EQ(other.listener->CountOf("MiningHitAnimationEvent"), 2);
    EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Error,
                            "Animator => Miner: animation event \"MiningHitAnimationEvent\" threw: pickaxe broke"));
}

// --- Enabling and disabling ---

TEST_F(AnimatorTest, ADisabledAnimatorIsFrozenAndStartsOverWhenEnabledAgain) {
    AnimatedObject miner(engine.GetScene(), "Miner", kMinerController);
    miner.animator->SetBool("isMining", true);
    RunFrames(10);

    miner.animator->SetEnabled(false);
    RunFrames(60);
    EXPECT_EQ(miner.listener->CountOf("MiningHitAnimationEvent"), 0);
    // The time reached is kept while disabled: 10 frames of the 0.5 s clip, or about 0.333.
    EXPECT_FLOAT_EQ(miner.animator->NormalizedTime(), 10 * kFrame / 0.5f);

    miner.animator->SetEnabled(true);
    // The default state is back at once, before any frame runs. isMining is not set again below,
    // so the return to Mining shows that a bool outlives disabling.
    EXPECT_TRUE(miner.animator->IsInState("Idle"));
    RunFrames(15);
    EXPECT_TRUE(miner.animator->IsInState("Mining"));
    EXPECT_EQ(miner.listener->CountOf("MiningHitAnimationEvent"), 1);
}

TEST_F(AnimatorTest, DeactivatingTheObjectDropsAPendingTrigger) {
    AnimatedObject forge(engine.GetScene(), "Forge", kForgeController);
    forge.animator->SetTrigger("buttons");

    // No frame has run since SetTrigger, so the trigger is still pending here. It must not fire
    // after the object is active again.
    forge.object->SetActive(false);
    forge.object->SetActive(true);
    RunFrames(60);

    EXPECT_EQ(forge.listener->CountOf("ButtonsPressed"), 0);
}

TEST_F(AnimatorTest, AnimatorsChangedByAnEventTakeEffectInTheRightFrame) {
    AnimatedObject first(engine.GetScene(), "First", kMinerController);
    AnimatedObject stopped(engine.GetScene(), "Stopped", kMinerController);
    AnimatedObject started(engine.GetScene(), "Started", kMinerController);
    for (AnimatedObject* miner : {&first, &stopped, &started}) {
        miner->animator->SetBool("isMining", true);
    }
    // Its isMining is already true and is kept, so enabling it later is enough to bring it to
    // Mining.
    started.animator->SetEnabled(false);
    first.listener->onMessage = [&](std::string_view) {
        stopped.animator->SetEnabled(false);
        started.animator->SetEnabled(true);
    };

    RunFrames(15);  // the first miner's hit: the second would hit later in the same frame

    EXPECT_EQ(stopped.listener->CountOf("MiningHitAnimationEvent"), 0);
    // It was enabled during this frame but is not advanced until the next, where one frame gives
    // kFrame / 0.5, about 0.033.
    EXPECT_FLOAT_EQ(started.animator->NormalizedTime(), 0.0f);
    RunFrames(1);
    EXPECT_TRUE(started.animator->IsInState("Mining"));
    EXPECT_FLOAT_EQ(started.animator->NormalizedTime(), kFrame / 0.5f);
}

// --- Faults ---

TEST_F(AnimatorTest, AParameterTheControllerDoesNotHaveIsOneLineAndNoChange) {
    AnimatedObject miner(engine.GetScene(), "Miner", kMinerController);
    const auto bare = engine.GetScene().CreateGameObject("Bare")->AddComponent<engine::Animator>();

    miner.animator->SetBool("isDigging", true);
    // The name exists but belongs to a bool. The call must not switch it on, which is why the
    // miner is still in Idle after the frame.
    miner.animator->SetTrigger("isMining");
    bare->SetBool("isMining", true);
    RunFrames(1);

    EXPECT_THAT(log.Entries(), testing::SizeIs(3));
    EXPECT_TRUE(
        log.HasLine(engine::LogLevel::Error, "Animator => Miner: the controller has no parameter \"isDigging\""));
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Error, "Animator => Miner: \"isMining\" is a bool, not a trigger"));
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Error, "Animator => Bare: no controller, so no parameter \"isMining\""));
    EXPECT_TRUE(miner.animator->IsInState("Idle"));
    // With no controller there is no state, and the name is empty.
    EXPECT_EQ(bare->CurrentStateName(), "");
}

}  // namespace
