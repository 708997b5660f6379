/*
 * Checks the life of pooled processes: the provider creates or reuses one, the caller starts it,
 * and it goes back when the caller, or the process itself, returns it. The test processes cover
 * three kinds: work done at once in DoStart, a routine that waits for a frame, and steps taken
 * every frame. All write to one injected journal, so the order of lines shows which hooks ran. The
 * provider keeps processes by type, and a returned object must start afresh on its next use.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.hpp"
#include "framework/ProviderScene.hpp"
#include "framework/process/ContinuousProcess.hpp"
#include "framework/process/CoroutineProcess.hpp"
#include "framework/process/IProcessProvider.hpp"
#include "framework/process/ProcessProvider.hpp"
#include "framework/process/UpdatedProcess.hpp"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Where the test processes write what happens to them.
struct Journal : engine::Object {
    std::vector<std::string> lines;
};

class JournalingProcess : public quarry::ContinuousProcess {
public:
    void Inject(toolkit::Injector& injector) override {
        ContinuousProcess::Inject(injector);
        injector.Get(journal);
    }
    // Runs when the object is made and not when it is reused, so a "create" line counts new
    // objects.
    void OnCreate() override { journal->lines.push_back("create"); }
    void OnReturn() override {
        ContinuousProcess::OnReturn();
        journal->lines.push_back("return");
    }

protected:
    void DoStart() override { journal->lines.push_back("start"); }

    std::shared_ptr<Journal> journal;
};

// Adds no behaviour; its own type is what matters, as the provider keeps its processes apart from
// those of the base.
class OtherProcess final : public JournalingProcess {};

/// Returns itself inside its own DoStart.
class SelfReturningProcess final : public JournalingProcess {
protected:
    void DoStart() override {
        JournalingProcess::DoStart();
        // The type of `this` decides which pool is meant. It is the type the process was got
        // under; returning it as a JournalingProcess would find no active process.
        ProcessProvider()->Return(engine::SharedFrom(this));
    }
};

class FrameLoadProcess final : public quarry::CoroutineProcess<FrameLoadProcess> {
public:
    void Inject(toolkit::Injector& injector) override {
        CoroutineProcess::Inject(injector);
        injector.Get(journal);
    }
    void OnReturn() override {
        CoroutineProcess::OnReturn();
        journal->lines.push_back("return");
    }

protected:
    engine::Routine Routine() override { return Load(journal); }

private:
    // Static, with the journal passed by value: the coroutine keeps its own copy across the wait
    // and does not depend on a member of the process.
    static engine::Routine Load(std::shared_ptr<Journal> journal) {
        journal->lines.push_back("load begun");
        co_await engine::NextFrame();
        journal->lines.push_back("load done");
    }

    std::shared_ptr<Journal> journal;
};

/// Counts frames and asks to go back after its third frame step, or at once when told so.
class CountingProcess final : public quarry::UpdatedProcess<CountingProcess> {
public:
    void Inject(toolkit::Injector& injector) override {
        UpdatedProcess::Inject(injector);
        injector.Get(journal);
    }
    void OnReturn() override {
        UpdatedProcess::OnReturn();
        journal->lines.push_back("return");
    }

    // Read in OnStart, so it has to be set before Start. It keeps its value while the process
    // waits in the pool.
    bool returnAtStart = false;

protected:
    void OnStart(bool& shouldReturn) override {
        journal->lines.push_back("start");
        // The same object is used again after it was returned, so the count must begin anew.
        frames = 0;
        shouldReturn = returnAtStart;
    }
    void OnUpdate(bool& shouldReturn) override {
        journal->lines.push_back("frame " + std::to_string(++frames));
        // True at the third step. The process then returns before its late step, so "frame 3" has
        // no "late" after it.
        shouldReturn = frames == 3;
    }
    void OnLateUpdate(bool& shouldReturn) override {
        static_cast<void>(shouldReturn);
        journal->lines.push_back("late");
    }

private:
    std::shared_ptr<Journal> journal;
    int frames = 0;
};

class ProcessProviderTest : public testing::Test, public framework_tests::ProviderScene {
public:
    ProcessProviderTest() {
        binder->Bind<toolkit::InjectionBinder>().ToValue(binder);
        binder->Bind<Journal>().ToValue(processJournal);
        binder->Bind<quarry::IProcessProvider>().To<quarry::ProcessProvider>().ToSingleton();
        processes = binder->GetInstance<quarry::IProcessProvider>();
    }
    // Takes out the binder's binding to itself; an object that holds a shared pointer to itself
    // would not be freed with the fixture.
    ~ProcessProviderTest() override { binder->Unbind<toolkit::InjectionBinder>(); }

    std::vector<std::string> TakeLines() { return std::exchange(processJournal->lines, {}); }

    std::shared_ptr<Journal> processJournal = std::make_shared<Journal>();
    std::shared_ptr<quarry::IProcessProvider> processes;
};

}  // namespace

TEST_F(ProcessProviderTest, ReturnedProcessesAreReusedFirstReturnedFirst) {
    auto first = processes->Get<JournalingProcess>();
    auto second = processes->Get<JournalingProcess>();
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->IsActive());

    // Returned in the reverse of the order they were got, so that reuse by order of return can be
    // told from reuse by order of creation.
    EXPECT_TRUE(processes->Return(second));
    EXPECT_TRUE(processes->Return(first));
    EXPECT_FALSE(second->IsActive());

    EXPECT_EQ(processes->Get<JournalingProcess>(), second);
    EXPECT_EQ(processes->Get<JournalingProcess>(), first);
    // Four calls to Get, but two "create" lines: the last two were served from the pool.
    EXPECT_THAT(TakeLines(), ElementsAre("create", "create", "return", "return"));
}

TEST_F(ProcessProviderTest, ReturningAProcessThatIsNotActiveGivesFalseAndChangesNothing) {
    auto handedOut = processes->Get<JournalingProcess>();
    auto otherType = processes->Get<OtherProcess>();
    // Made without the provider, so its journal was not injected. Return must refuse it before it
    // calls OnReturn, which would write through the empty pointer.
    auto neverHandedOut = std::make_shared<JournalingProcess>();
    TakeLines();

    EXPECT_TRUE(processes->Return(handedOut));
    EXPECT_FALSE(processes->Return(handedOut));                     // already returned
    EXPECT_FALSE(processes->Return(neverHandedOut));                // not from the pool
    // The type is given outright, so the search is among the active JournalingProcess objects even
    // though the pointer converts.
    EXPECT_FALSE(processes->Return<JournalingProcess>(otherType));  // active, but under another type

    EXPECT_THAT(TakeLines(), ElementsAre("return"));
    EXPECT_TRUE(otherType->IsActive());
}

TEST_F(ProcessProviderTest, StartRunsTheWorkOncePerUse) {
    auto process = processes->Get<JournalingProcess>();
    process->Start();
    // Has no effect while the process is started; one "start" line is expected for this use.
    process->Start();
    EXPECT_TRUE(process->IsStarted());
    processes->Return(process);
    EXPECT_FALSE(process->IsStarted());

    // Gets the same object back, so a "start" follows with no second "create".
    processes->Get<JournalingProcess>()->Start();

    EXPECT_THAT(TakeLines(), ElementsAre("create", "start", "return", "start"));
}

TEST_F(ProcessProviderTest, ProcessReturningItselfInsideDoStartStartsAgainOnItsNextUse) {
    auto process = processes->Get<SelfReturningProcess>();
    process->Start();
    // The return happened in the middle of Start, inside DoStart. Start must not mark the process
    // as started after that, or its next use would do no work.
    EXPECT_FALSE(process->IsActive());
    EXPECT_FALSE(process->IsStarted());

    auto again = processes->Get<SelfReturningProcess>();
    again->Start();

    EXPECT_EQ(again, process);
    EXPECT_THAT(TakeLines(), ElementsAre("create", "start", "return", "start", "return"));
}

TEST_F(ProcessProviderTest, ClearInactiveForgetsReturnedProcessesOnly) {
    auto returned = processes->Get<JournalingProcess>();
    auto stillActive = processes->Get<JournalingProcess>();
    processes->Return(returned);

    processes->ClearInactive();
    auto fresh = processes->Get<JournalingProcess>();

    // `returned` still owns the old process, so a new one cannot share its address by chance.
    EXPECT_NE(fresh, returned);
    EXPECT_NE(fresh, stillActive);
    // A process in use is not touched by ClearInactive, and so can still be returned.
    EXPECT_TRUE(processes->Return(stillActive));
}

TEST_F(ProcessProviderTest, CoroutineProcessRunsItsRoutineAndReturnsItselfWhenAsked) {
    auto process = processes->Get<FrameLoadProcess>();
    process->SetAutoReturn(true);
    process->Start();
    EXPECT_THAT(TakeLines(), ElementsAre("load begun"));
    // Lets the test recognise the process later without keeping it alive; from the reset on, it
    // lives without the test's help.
    std::weak_ptr<FrameLoadProcess> watch = process;
    process.reset();

    RunFrames(3);

    EXPECT_THAT(TakeLines(), ElementsAre("load done", "return"));
    EXPECT_EQ(processes->Get<FrameLoadProcess>(), watch.lock());
}

TEST_F(ProcessProviderTest, CoroutineProcessWithoutAutoReturnStaysActive) {
    auto process = processes->Get<FrameLoadProcess>();
    process->Start();
    RunFrames(3);

    EXPECT_THAT(TakeLines(), ElementsAre("load begun", "load done"));
    EXPECT_TRUE(process->IsActive());
    // Without the automatic return the finished process stays in use, so Get has to supply
    // another.
    EXPECT_NE(processes->Get<FrameLoadProcess>(), process);
}

TEST_F(ProcessProviderTest, UpdatedProcessStepsEveryFrameUntilItAsksToReturn) {
    auto process = processes->Get<CountingProcess>();
    process->Start();
    // The steps must go on although the test gives up its pointer.
    process.reset();

    RunFrames(5);

    // Five frames are run but the third step asks to return, so the last two write nothing.
    EXPECT_THAT(TakeLines(), ElementsAre("start", "frame 1", "late", "frame 2", "late", "frame 3", "return"));
}

TEST_F(ProcessProviderTest, UpdatedProcessAskingToReturnAtStartIsNeverSubscribedAndStartsAgainLater) {
    auto process = processes->Get<CountingProcess>();
    process->returnAtStart = true;
    process->Start();
    // Frames run after the return would write "frame 1" had the process been subscribed all the
    // same.
    RunFrames(2);
    EXPECT_THAT(TakeLines(), ElementsAre("start", "return"));

    auto again = processes->Get<CountingProcess>();
    // This is the same object, still carrying the flag from its first use.
    again->returnAtStart = false;
    again->Start();
    RunFrames(1);

    EXPECT_EQ(again, process);
    EXPECT_THAT(TakeLines(), ElementsAre("start", "frame 1", "late"));
}
