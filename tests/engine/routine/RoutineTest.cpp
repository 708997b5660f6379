/*
 * Checks when routines resume, how they end and what stops them. Small coroutines write to a
 * shared journal that stamps every line with a frame number, and the tests run a set number of
 * frames and compare the lines. A routine runs at once up to its first wait when it is started;
 * after that it advances only while the engine runs a frame. Because the stamp is updated after
 * each frame, a line written during the first frame carries 0.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/routine/IAsyncOperation.hpp"
#include "engine/scene/GameObject.hpp"

using testing::ElementsAre;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Journal {
    std::vector<std::string> lines;
    std::int64_t frame = 0;
    // Stamps the line with the number of frames completed so far, for example "3:after 0.05 s" for
    // a line written while frame 4 runs.
    void Write(const std::string& text) { lines.push_back(std::to_string(frame) + ":" + text); }
};

class Host : public engine::Component {};

// An operation that finishes when the test says so, by setting done.
class ManualOperation final : public engine::IAsyncOperation {
public:
    [[nodiscard]] bool IsDone() const override { return done; }
    bool done = false;
};

// Shared pointers are taken by value so that the suspended routine keeps the journal and the
// operation alive between frames.
engine::Routine WaitsEachKind(std::shared_ptr<Journal> journal, std::shared_ptr<ManualOperation> operation) {
    journal->Write("begin");
    co_await engine::NextFrame();
    journal->Write("next frame");
    co_await engine::WaitForSeconds(0.05);
    journal->Write("after 0.05 s");
    // The condition holds its own share of the operation, and as a local of the coroutine it lasts
    // through the wait.
    std::function<bool()> isDone = [operation] { return operation->done; };
    co_await engine::WaitUntil(isDone);
    journal->Write("condition");
    co_await engine::EndOfFrame();
    journal->Write("end of frame");
}

engine::Routine Throws(std::shared_ptr<Journal> journal) {
    journal->Write("before throw");
    co_await engine::NextFrame();
    // Thrown after a wait, so the exception arises inside a frame and not in the call to
    // StartRoutine.
    throw std::runtime_error("broken routine");
}

engine::Routine Child(std::shared_ptr<Journal> journal) {
    co_await engine::NextFrame();
    journal->Write("child done");
}

// The host isn't owned here and is used before the first wait, when the child is started. The
// child therefore runs up to its own wait before the parent begins to wait for it.
engine::Routine Parent(std::shared_ptr<Journal> journal, engine::Component* host) {
    const engine::RoutineHandle child = host->StartRoutine(Child(journal));
    co_await engine::WaitForRoutine(child);
    journal->Write("parent resumed");
}

engine::Routine WaitsForOperation(std::shared_ptr<Journal> journal, std::shared_ptr<ManualOperation> operation) {
    co_await engine::WaitForOperation(operation);
    journal->Write("operation done");
}

// Has no end of its own, so it writes one line per frame until something stops it.
engine::Routine Forever(std::shared_ptr<Journal> journal) {
    for (;;) {
        co_await engine::NextFrame();
        journal->Write("tick");
    }
}

// The members are public because the stop functions in one test reach them through a RoutineTest
// reference, which protected access would not allow from the derived test class.
class RoutineTest : public testing::Test {
public:
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.RunFrame(kFrame);
            // Set after the frame, so journal lines from within a frame still show the previous
            // count.
            journal->frame = engine.GetClock().FrameCount();
        }
    }

    engine::Engine engine;
    // Created from the engine's scene, so engine must be declared first.
    std::shared_ptr<engine::GameObject> object = engine.GetScene().CreateGameObject("host");
    std::shared_ptr<Host> host = object->AddComponent<Host>();
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

}  // namespace

TEST_F(RoutineTest, EachWaitResumesInTheExpectedFrame) {
    auto operation = std::make_shared<ManualOperation>();
    host->StartRoutine(WaitsEachKind(journal, operation));
    EXPECT_THAT(journal->lines, ElementsAre("0:begin"));  // runs at once up to its first wait
    RunFrames(1);
    // 0.05 s from frame 1 (t = 1/60): frames of 1/60 s reach t >= 4/60 at frame 4.
    RunFrames(3);
    // Set between frames 4 and 5, so the condition is met in frame 5, whose lines are stamped 4.
    operation->done = true;
    RunFrames(1);
    // The end-of-frame wait resumes later in the same frame as the condition.
    EXPECT_THAT(journal->lines,
                ElementsAre("0:begin", "0:next frame", "3:after 0.05 s", "4:condition", "4:end of frame"));
}

TEST_F(RoutineTest, ExceptionIsLoggedWithTheOwnerAndEndsOnlyThatRoutine) {
    engine::CaptureLogSink log;
    host->StartRoutine(Throws(journal));
    const engine::RoutineHandle survivor = host->StartRoutine(Forever(journal));
    RunFrames(2);
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Error, "Host => Exception in routine: broken routine"));
    EXPECT_TRUE(engine.Routines().IsRunning(survivor));
    // Only the survivor is left: the routine that threw no longer counts as running.
    EXPECT_EQ(engine.Routines().RunningCount(), 1u);
}

TEST_F(RoutineTest, AwaitedRoutineResumesItsParentAfterItEnds) {
    host->StartRoutine(Parent(journal, host.get()));
    RunFrames(3);
    // The child ends in the first frame (stamp 0) and the parent resumes in the second (stamp 1).
    // The third frame adds nothing.
    EXPECT_THAT(journal->lines, ElementsAre("0:child done", "1:parent resumed"));
}

TEST_F(RoutineTest, OperationFinishedSynchronouslyStillResumesInALaterPhase) {
    auto operation = std::make_shared<ManualOperation>();
    // Done before the routine even starts, yet the wait must still suspend: the journal is empty
    // until a frame runs.
    operation->done = true;
    host->StartRoutine(WaitsForOperation(journal, operation));
    EXPECT_TRUE(journal->lines.empty());
    RunFrames(1);
    EXPECT_THAT(journal->lines, ElementsAre("0:operation done"));
}

TEST_F(RoutineTest, RoutinesStopWithTheirOwner) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing and get the
        // test passed in.
        void (*stop)(RoutineTest&, engine::RoutineHandle);
    };
    // Destroying the owner comes last, since the loop can't use the host again after that.
    const Case cases[] = {
        {"stopped by handle", [](RoutineTest& t, engine::RoutineHandle h) { t.host->StopRoutine(h); }},
        {"stop all", [](RoutineTest& t, engine::RoutineHandle) { t.host->StopAllRoutines(); }},
        {"object deactivated", [](RoutineTest& t, engine::RoutineHandle) { t.object->SetActive(false); }},
        {"owner destroyed", [](RoutineTest& t, engine::RoutineHandle) { t.engine.GetScene().Destroy(*t.object); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the deactivation made by an earlier case.
        object->SetActive(true);
        journal->lines.clear();
        const engine::RoutineHandle handle = host->StartRoutine(Forever(journal));
        RunFrames(1);
        c.stop(*this, handle);
        RunFrames(2);
        // One tick from the frame before the stop and none from the two frames after it.
        EXPECT_EQ(journal->lines.size(), 1u);
        EXPECT_FALSE(engine.Routines().IsRunning(handle));
    }
}

TEST_F(RoutineTest, ScaledWaitFollowsTimeScaleAndRealtimeWaitDoesNot) {
    engine.GetClock().SetTimeScale(0.5f);
    // The journal is a parameter and not a capture: captures live in the lambda object, while
    // parameters are kept with the coroutine.
    auto scaled = [](std::shared_ptr<Journal> j) -> engine::Routine {
        co_await engine::WaitForSeconds(2.0 / 60.0);
        j->Write("scaled");
    };
    auto realtime = [](std::shared_ptr<Journal> j) -> engine::Routine {
        co_await engine::WaitForSecondsRealtime(2.0 / 60.0);
        j->Write("realtime");
    };
    host->StartRoutine(scaled(journal));
    host->StartRoutine(realtime(journal));
    RunFrames(5);
    // Both wait for 2/60 s. Real time gets there in frame 2 (stamp 1). At half speed each frame
    // adds only 1/120 s, so the scaled wait needs four frames (stamp 3).
    EXPECT_THAT(journal->lines, ElementsAre("1:realtime", "3:scaled"));
}
