/*
 * Checks countdown actions that a provider ticks once per engine frame. A tick adds the frame
 * time, calls the per-frame callback and, once the count has reached the length, the completion
 * callback; afterwards the action is removed, stopped and zeroed. The tests change, add or remove
 * actions at different points of that sequence and read the outcome from a journal. Where rounding
 * matters, CompletionFrameInFloat32 supplies the expected frame by repeating the same additions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "framework/ProviderScene.hpp"
#include "framework/update/IScheduledUpdateAction.hpp"

using framework_tests::kFrame;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Frames until a count that starts at 0 and adds `frame` in 32-bit float reaches `length`.
int CompletionFrameInFloat32(float length, float frame) {
    // Must stay a float. Rounding decides the frame: sixty additions of 1/60 end just below 1, so
    // a length of one second is reached on frame 61, not 60.
    float progress = 0.0f;
    int frames = 0;
    // The body runs before the check, so a length of 0 or -1 gives frame 1, as for a real action.
    // Don't pass a length that is not a number: the comparison would stay false and the loop would
    // not end.
    do {
        progress += frame;
        ++frames;
    } while (!(progress >= length));
    return frames;
}

// The engine, the provider, the journal and helpers such as RunFrames, Writer and Take come from
// the ProviderScene base.
class ScheduledUpdateActionTest : public testing::Test, public framework_tests::ProviderScene {
public:
    /// An action whose callbacks write "update N" and "complete N" (N: the engine frame).
    std::shared_ptr<quarry::IScheduledUpdateAction> AddRecorded(float length) {
        return provider->AddUpdateScheduledAction(
            length, [this] { journal.push_back("update " + FrameText()); },
            [this] { journal.push_back("complete " + FrameText()); });
    }
    // Read when a callback runs, so the text holds the frame of the call and not the frame in
    // which the action was added.
    std::string FrameText() { return std::to_string(engine.GetClock().FrameCount()); }
    // Times appear with six decimals, so a stopped action reads "stopped 0.000000/0.000000".
    std::string StateOf(const quarry::IScheduledUpdateAction& action) const {
        return std::string(action.IsRunning() ? "running " : "stopped ") + std::to_string(action.ProgressTime()) + "/" +
               std::to_string(action.RemainingTime());
    }
};

struct CountdownCase {
    float length;
    float frame;
};

}  // namespace

TEST(ScheduledUpdateActionFrames, OneSecondAtSixtyFramesReachesItsLengthOnFrame61) {
    EXPECT_EQ(CompletionFrameInFloat32(1.0f, 1.0f / 60.0f), 61);
}

TEST(ScheduledUpdateActionFrames, CompletesOnceInTheFrameTheFloat32CountReachesItsLength) {
    // Steps of 0.5 are exact in binary, so 2 seconds take 4 frames, while steps such as 1/60 and
    // 0.02 get rounded. Lengths of 0 and -1 must complete on the first frame.
    const std::vector<CountdownCase> cases{
        {1.0f, 1.0f / 60.0f}, {2.0f, 0.5f},         {0.1f, 1.0f / 60.0f}, {3.0f, 1.0f / 30.0f},
        {0.5f, 0.02f},        {0.0f, 1.0f / 60.0f}, {-1.0f, 0.5f},        {10.0f, 1.0f / 144.0f},
    };
    for (const CountdownCase& row : cases) {
        SCOPED_TRACE(std::to_string(row.length) + " s at " + std::to_string(row.frame) + " s per frame");
        // A new scene for each row starts the frame count afresh, so the recorded frame can be
        // compared with the expected one directly.
        framework_tests::ProviderScene scene;
        int updates = 0;
        std::vector<std::int64_t> completions;
        auto action = scene.provider->AddUpdateScheduledAction(
            row.length, [&updates] { ++updates; },
            [&] { completions.push_back(scene.engine.GetClock().FrameCount()); });
        const int expected = CompletionFrameInFloat32(row.length, row.frame);

        // The five extra frames would show a second completion or further updates.
        scene.RunFrames(expected + 5, row.frame);

        // The per-frame callback also runs in the completing frame, so the counts are equal and
        // not one apart.
        EXPECT_EQ(updates, expected);
        EXPECT_THAT(completions, ElementsAre(expected));
        EXPECT_FALSE(action->IsRunning());
        EXPECT_EQ(action->ProgressTime(), 0.0f);
        EXPECT_EQ(action->RemainingTime(), 0.0f);
    }
}

TEST_F(ScheduledUpdateActionTest, CompletionCallbackSeesTheActionRunningWithItsFinalTimes) {
    // Declared before the call so that the callback can capture it by reference; it is assigned by
    // the time the first frame runs.
    std::shared_ptr<quarry::IScheduledUpdateAction> action;
    action = provider->AddUpdateScheduledAction(1.0f, nullptr, [this, &action] {
        journal.push_back(StateOf(*action) + (action->HasCompleted() ? " completed" : " not completed"));
    });
    // Added after the provider's own removal: it sees the action already stopped.
    action->AddOnComplete([this, &action] { journal.push_back(StateOf(*action)); });

    RunFrames(2, 0.5f);

    // RemainingTime holds the full length and does not shrink as progress grows, so both read 1 at
    // completion.
    EXPECT_THAT(Take(), ElementsAre("running 1.000000/1.000000 completed", "stopped 0.000000/0.000000"));
}

TEST_F(ScheduledUpdateActionTest, RetimingInThePerFrameCallbackRestartsTheCount) {
    std::shared_ptr<quarry::IScheduledUpdateAction> action;
    bool retimed = false;
    action = provider->AddUpdateScheduledAction(
        2.0f,
        [&action, &retimed] {
            // The comparison is exact because multiples of 0.5 have no rounding; it holds in the
            // third frame. Without the flag, the new count would also pass 1.5 and be restarted
            // over and over.
            if (!retimed && action->ProgressTime() == 1.5f) {
                retimed = true;
                action->UpdateRemainingTime(3.0f);
            }
        },
        Writer("complete"));
    RunFrames(3, 0.5f);
    EXPECT_EQ(action->ProgressTime(), 0.0f);
    EXPECT_EQ(action->RemainingTime(), 3.0f);

    // Three seconds in steps of 0.5 take 6 frames, so the next 5 must stay silent and the sixth
    // completes. The frame in which the length was changed does not count.
    const int framesToGo = CompletionFrameInFloat32(3.0f, 0.5f);
    RunFrames(framesToGo - 1, 0.5f);
    EXPECT_THAT(Take(), IsEmpty());
    RunFrames(1, 0.5f);
    EXPECT_THAT(Take(), ElementsAre("complete"));
}

TEST_F(ScheduledUpdateActionTest, RetimingInTheCompletionCallbackIsUndoneByTheResetAfterIt) {
    std::shared_ptr<quarry::IScheduledUpdateAction> action;
    action = provider->AddUpdateScheduledAction(1.0f, Writer("update"), [this, &action] {
        action->UpdateRemainingTime(5.0f);
        journal.push_back("complete");
    });

    // Twenty frames are 10 seconds, enough for the new length of 5 to complete a second time if it
    // had survived the reset.
    RunFrames(20, 0.5f);

    EXPECT_THAT(Take(), ElementsAre("update", "update", "complete"));
    EXPECT_EQ(StateOf(*action), "stopped 0.000000/0.000000");
}

TEST_F(ScheduledUpdateActionTest, RetimingBetweenFramesRestartsTheCount) {
    auto action = AddRecorded(2.0f);
    RunFrames(3, 0.5f);  // 1.5 s counted
    action->UpdateRemainingTime(3.0f);
    EXPECT_TRUE(action->IsRunning());
    journal.clear();

    RunFrames(CompletionFrameInFloat32(3.0f, 0.5f), 0.5f);

    // Three frames ran before the change and the new length takes 6 more, which gives frame 9.
    EXPECT_EQ(Take().back(), "complete 9");
}

TEST_F(ScheduledUpdateActionTest, AddedProgressCompletesOnTheNextTickAfterItsPerFrameCallback) {
    auto action = AddRecorded(30.0f);
    RunFrames(1);
    // Passes the length of 30 at once, but completion is only acted on in a tick. The action
    // therefore keeps running until frame 2, where its update still comes first.
    action->AddProgressTime(60.0f);
    EXPECT_TRUE(action->IsRunning());
    EXPECT_TRUE(action->HasCompleted());

    RunFrames(3);

    EXPECT_THAT(Take(), ElementsAre("update 1", "update 2", "complete 2"));
}

TEST_F(ScheduledUpdateActionTest, RemovedActionCallsNothingMoreAndIsZeroed) {
    auto action = AddRecorded(1.0f);
    RunFrames(2);
    provider->RemoveUpdateScheduledAction(action);
    provider->RemoveUpdateScheduledAction(action);  // a second removal does nothing more

    RunFrames(120);

    EXPECT_THAT(Take(), ElementsAre("update 1", "update 2"));
    EXPECT_EQ(StateOf(*action), "stopped 0.000000/0.000000");
}

TEST_F(ScheduledUpdateActionTest, RemovalFromItsOwnPerFrameCallbackSkipsCompletion) {
    std::shared_ptr<quarry::IScheduledUpdateAction> action;
    // Length and step are both 0.5, so the action is due in this very frame. Its removal in the
    // per-frame callback has to be noticed before the completion is called.
    action = provider->AddUpdateScheduledAction(
        0.5f, [this, &action] { provider->RemoveUpdateScheduledAction(action); }, Writer("complete"));

    RunFrames(3, 0.5f);

    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_FALSE(action->IsRunning());
}

TEST_F(ScheduledUpdateActionTest, CompletionOfOneActionRemovingTheNextStopsItInThatFrame) {
    std::shared_ptr<quarry::IScheduledUpdateAction> second;
    provider->AddUpdateScheduledAction(1.0f, Writer("A update"), [this, &second] {
        journal.push_back("A complete");
        provider->RemoveUpdateScheduledAction(second);
    });
    second = provider->AddUpdateScheduledAction(1.0f, Writer("B update"), Writer("B complete"));

    RunFrames(4, 0.5f);

    // Both actions are due in frame 2, but A comes first in the list. Its completion removes B
    // before B's turn, so B has a single update and no completion.
    EXPECT_THAT(Take(), ElementsAre("A update", "B update", "A update", "A complete"));
}

TEST_F(ScheduledUpdateActionTest, ActionsAndFrameCallbacksShareOneListInOrderOfAddition) {
    provider->AddUpdate(Writer("X"));
    provider->AddUpdateScheduledAction(10.0f, Writer("A"), nullptr);
    provider->AddUpdate(Writer("Y"));
    provider->AddUpdateScheduledAction(10.0f, Writer("B"), nullptr);

    RunFrames(2);

    EXPECT_THAT(Take(), ElementsAre("X", "A", "Y", "B", "X", "A", "Y", "B"));
}

TEST_F(ScheduledUpdateActionTest, ActionAddedDuringTheFrameDispatchIsFirstTickedNextFrame) {
    bool added = false;
    provider->AddUpdate([this, &added] {
        if (!added) {
            added = true;
            AddRecorded(10.0f);
        }
    });

    RunFrames(2);

    // The action is added during frame 1 and has no "update 1" line: entries added in the middle
    // of a dispatch wait for the next one.
    EXPECT_THAT(Take(), ElementsAre("update 2"));
}

TEST_F(ScheduledUpdateActionTest, CountdownThatIsNotANumberNeverCompletes) {
    auto action =
        provider->AddUpdateScheduledAction(std::numeric_limits<float>::quiet_NaN(), nullptr, Writer("complete"));

    // Any comparison with NaN is false, so the count never reaches the length however many frames
    // run.
    RunFrames(600);

    EXPECT_TRUE(action->IsRunning());
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(ScheduledUpdateActionTest, ActionKeepsWhatItsCallbacksHoldUntilItCompletes) {
    auto owner = std::make_shared<int>(1);
    std::weak_ptr<int> watchOwner = owner;
    // Only a weak pointer to the action is kept, so the provider alone holds it. After the reset
    // below, the callback's copy is likewise the only owner of the integer.
    std::weak_ptr<quarry::IScheduledUpdateAction> watchAction = provider->AddUpdateScheduledAction(
        1.0f, [owner] { static_cast<void>(owner); }, nullptr);
    owner.reset();
    RunFrames(1, 0.5f);
    EXPECT_FALSE(watchOwner.expired());
    EXPECT_FALSE(watchAction.expired());

    // The first of these frames completes the action. Its removal must release both the action and
    // what its callback captured.
    RunFrames(2, 0.5f);

    EXPECT_TRUE(watchOwner.expired());
    EXPECT_TRUE(watchAction.expired());
}
