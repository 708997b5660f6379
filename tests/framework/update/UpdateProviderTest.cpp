/*
 * Runs the update provider through whole engine frames and compares the journal its subscribers
 * write with the expected order. The fixture brings the root object, the binder, the provider and
 * the journal, and Take hands over what was written since the last look. The first tests cover the
 * updater object under the root, the next ones subscription and removal, and the last ones
 * routines and teardown. Expectations therefore depend on how many frames ran before each Take.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/routine/Routine.hpp"
#include "framework/ProviderScene.hpp"
#include "framework/update/UpdateProviderEventHandler.hpp"

using framework_tests::kFrame;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Inheriting the scene as well lets the tests use provider, root, journal and RunFrames as their
// own members, built afresh for each test.
class UpdateProviderTest : public testing::Test, public framework_tests::ProviderScene {};

/// A subscriber with member callbacks, for the (object, member function) identity.
class Miner : public engine::Object {
public:
    explicit Miner(std::vector<std::string>& journal) : journal(journal) {}
    void Dig() { journal.push_back("dig"); }
    void Rest() { journal.push_back("rest"); }

private:
    std::vector<std::string>& journal;
};

// The routines are plain functions and not capturing lambdas: a coroutine copies its parameters
// into its own frame, so they stay valid after the starting call has returned. The journal itself
// is only pointed to and must outlive the routine.
engine::Routine WaitOneFrame(std::vector<std::string>* journal) {
    journal->push_back("begun");
    co_await engine::NextFrame();
    journal->push_back("resumed");
}

engine::Routine WaitSeconds(std::vector<std::string>* journal, double seconds) {
    co_await engine::WaitForSeconds(seconds);
    journal->push_back("waited");
}

engine::Routine WaitForFlag(std::vector<std::string>* journal, std::shared_ptr<bool> flag) {
    // As a local of the coroutine the predicate lives in the coroutine frame, so it is still there
    // however many frames the wait takes.
    std::function<bool()> isSet = [flag] { return *flag; };
    co_await engine::WaitUntil(isSet);
    journal->push_back("flag seen");
}

}  // namespace

TEST_F(UpdateProviderTest, UpdaterObjectIsNamedAfterTheRootAndSitsUnderIt) {
    engine::GameObject* updater = root->FindChild("Updater[GameRoot]");

    ASSERT_NE(updater, nullptr);
    EXPECT_NE(updater->GetComponent<quarry::UpdateProviderEventHandler>(), nullptr);
}

TEST_F(UpdateProviderTest, ReleasingTheProviderDestroysItsUpdaterObject) {
    provider.reset();
    binder.reset();
    RunFrames(1);

    EXPECT_EQ(root->FindChild("Updater[GameRoot]"), nullptr);
    EXPECT_EQ(root->ChildCount(), 0U);
}

TEST_F(UpdateProviderTest, EachProviderHasItsOwnUpdaterUnderItsOwnRoot) {
    // The binding named CONTEXT_VIEW decides which root a provider works under, so a second binder
    // with another value gives a second, separate updater named after that root.
    auto uiRoot = engine.GetScene().CreateGameObject("UIRoot");
    auto uiBinder = std::make_shared<toolkit::InjectionBinder>();
    uiBinder->Bind<engine::GameObject>().ToName(quarry::CONTEXT_VIEW).ToValue(uiRoot);
    auto uiProvider = uiBinder->Instantiate<quarry::UpdateProvider>();

    EXPECT_NE(uiRoot->FindChild("Updater[UIRoot]"), nullptr);
    EXPECT_EQ(uiRoot->FindChild("Updater[GameRoot]"), nullptr);
    EXPECT_NE(root->FindChild("Updater[GameRoot]"), nullptr);
}

TEST_F(UpdateProviderTest, FixedFrameAndLateSubscribersRunInSubscriptionOrderWithinTheEngineFrame) {
    RunFrames(1);  // the handler has started, so the next frame's fixed step reaches it
    // Late subscribers are added first on purpose: the phase decides the order across the kinds,
    // and the subscription order counts only within one kind.
    provider->AddLateUpdate(Writer("late A"));
    provider->AddUpdate(Writer("frame A"));
    provider->AddFixedUpdate(Writer("fixed A"));
    provider->AddUpdate(Writer("frame B"));
    provider->AddLateUpdate(Writer("late B"));
    provider->AddFixedUpdate(Writer("fixed B"));

    // Step and frame are equally long, so the frame contains one fixed step and each fixed
    // subscriber is expected once.
    engine.GetClock().SetFixedDeltaTime(0.05f);
    RunFrames(1, 0.05f);

    EXPECT_THAT(Take(), ElementsAre("fixed A", "fixed B", "frame A", "frame B", "late A", "late B"));
}

TEST_F(UpdateProviderTest, SameCallbackAddedTwiceRunsTwiceAndRemovalTakesTheLastEqualEntry) {
    auto miner = std::make_shared<Miner>(journal);
    provider->AddUpdate({miner, &Miner::Dig});
    provider->AddUpdate({miner, &Miner::Rest});
    provider->AddUpdate({miner, &Miner::Dig});
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("dig", "rest", "dig"));

    // An entry is matched by object and member function together, so a raw pointer is enough to
    // find it. From dig, rest, dig the last dig goes, leaving dig, rest; taking the first would
    // leave rest, dig.
    provider->RemoveUpdate({miner.get(), &Miner::Dig});
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("dig", "rest"));

    provider->RemoveUpdate({miner.get(), &Miner::Dig});
    provider->RemoveUpdate({miner.get(), &Miner::Dig});  // no longer there: nothing
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("rest"));
}

// Two lambdas cannot be compared by content, so the returned key is their identity. Equal-looking
// additions get different keys, and removing one leaves the other subscribed.
TEST_F(UpdateProviderTest, LambdaIsRemovedByTheKeyItsAdditionReturned) {
    const quarry::UpdateKey first = provider->AddLateUpdate(Writer("tick"));
    const quarry::UpdateKey second = provider->AddLateUpdate(Writer("tick"));
    EXPECT_FALSE(first == second);

    provider->RemoveLateUpdate(first);
    RunFrames(1);

    EXPECT_THAT(Take(), ElementsAre("tick"));
}

TEST_F(UpdateProviderTest, ChangesDuringATickFollowTheUpdateRulesNotTheSignalRules) {
    // Removed during the tick: still called later in it. Added during the tick: first called on the next one.
    quarry::UpdateKey later;
    // The callback captures the key by reference because the entry it removes is only added
    // afterwards; the key is filled in before the first frame runs. In the second frame it removes
    // the same key again, which does nothing, and adds another "added" that would first run in a
    // third frame.
    provider->AddUpdate([this, &later] {
        journal.push_back("first");
        provider->RemoveUpdate(later);
        provider->AddUpdate(Writer("added"));
    });
    later = provider->AddUpdate(Writer("removed during tick"));

    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("first", "removed during tick"));
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("first", "added"));
}

TEST_F(UpdateProviderTest, CallbackRemovingItselfFinishesItsCall) {
    auto token = std::make_shared<int>(7);
    quarry::UpdateKey self;
    self = provider->AddUpdate([this, &self, token] {
        // The callback reads its captured token after removing itself. If removal destroyed the
        // stored callable at once, the token would be gone in the middle of the call.
        provider->RemoveUpdate(self);
        journal.push_back("token " + std::to_string(*token));
    });
    std::weak_ptr<int> watch = token;
    token.reset();

    RunFrames(2);

    EXPECT_THAT(Take(), ElementsAre("token 7"));
    // The test gave up its own reference before the frames, so an expired token proves that the
    // removed entry was really released, not just skipped.
    EXPECT_TRUE(watch.expired());
}

TEST_F(UpdateProviderTest, MemberSubscriberIsKeptAliveWhileSubscribed) {
    auto miner = std::make_shared<Miner>(journal);
    std::weak_ptr<Miner> watch = miner;
    provider->AddFixedUpdate({miner, &Miner::Dig});
    miner.reset();
    EXPECT_FALSE(watch.expired());

    // The locked temporary keeps the pointer valid during the call and dies at the semicolon. No
    // frame runs before the check, so removal outside a tick must release the subscriber
    // immediately.
    provider->RemoveFixedUpdate({watch.lock().get(), &Miner::Dig});

    EXPECT_TRUE(watch.expired());
}

TEST_F(UpdateProviderTest, RoutineRunsAtOnceToItsFirstWaitThenResumesNextFrame) {
    provider->StartCoroutine(WaitOneFrame(&journal));
    EXPECT_THAT(Take(), ElementsAre("begun"));

    RunFrames(1);

    EXPECT_THAT(Take(), ElementsAre("resumed"));
}

TEST_F(UpdateProviderTest, RoutineWaitsForSecondsOfFrameTime) {
    provider->StartCoroutine(WaitSeconds(&journal, 0.5));
    // 29 frames must fall short of half a second and 31 must reach it. At a sixtieth of a second
    // each, that is about 0.483 and 0.517, which leaves room for rounding on both sides.
    RunFrames(29);
    EXPECT_THAT(Take(), IsEmpty());

    RunFrames(2);

    EXPECT_THAT(Take(), ElementsAre("waited"));
}

TEST_F(UpdateProviderTest, RoutineWaitsForACondition) {
    auto flag = std::make_shared<bool>(false);
    provider->StartCoroutine(WaitForFlag(&journal, flag));
    // The condition is looked at again as frames pass: three frames with the flag down do not end
    // the wait, and the first frame after it is raised does.
    RunFrames(3);
    EXPECT_THAT(Take(), IsEmpty());

    *flag = true;
    RunFrames(1);

    EXPECT_THAT(Take(), ElementsAre("flag seen"));
}

TEST_F(UpdateProviderTest, StoppedRoutinesDoNotResume) {
    const engine::RoutineHandle one = provider->StartCoroutine(WaitOneFrame(&journal));
    provider->StartCoroutine(WaitOneFrame(&journal));
    provider->StopCoroutine(one);
    RunFrames(1);
    // Both routines write "begun" inside StartCoroutine, before the stop, so stopping one takes
    // away only its "resumed".
    EXPECT_THAT(Take(), ElementsAre("begun", "begun", "resumed"));

    provider->StartCoroutine(WaitOneFrame(&journal));
    provider->StartCoroutine(WaitOneFrame(&journal));
    provider->StopAllCoroutines();
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("begun", "begun"));
}

TEST_F(UpdateProviderTest, DestroyingTheRootEndsRoutinesAndTicks) {
    provider->StartCoroutine(WaitOneFrame(&journal));
    provider->AddUpdate(Writer("tick"));
    engine.GetScene().Destroy(*root);
    RunFrames(3);

    // "begun" comes from the start itself. Neither the waiting routine nor the update entry gets a
    // turn once the root is destroyed, even though the provider is still alive.
    EXPECT_THAT(Take(), ElementsAre("begun"));
}

TEST_F(UpdateProviderTest, RoutineStartedAfterTheUpdaterIsGoneIsRefusedWithALogLine) {
    engine::CaptureLogSink log;
    engine.GetScene().Destroy(*root);
    RunFrames(1);

    const engine::RoutineHandle handle = provider->StartCoroutine(WaitOneFrame(&journal));

    // The routine's body must not run even up to its first wait, so the journal has no "begun" and
    // the caller gets an invalid handle.
    EXPECT_FALSE(handle.IsValid());
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Warning,
                            "UpdateProvider => the updater object is gone; the routine does not start"));
}

TEST_F(UpdateProviderTest, DestroyingTheRootLetsGoOfARunningActionAndTheOwnerItsCallbacksHold) {
    // A tick's owner keeps its action, and the action's callbacks keep the owner, as a running earning tick does.
    struct TickOwner {
        std::shared_ptr<quarry::IScheduledUpdateAction> action;
    };
    auto owner = std::make_shared<TickOwner>();
    owner->action = provider->AddUpdateScheduledAction(
        10.0f, [owner] {}, [owner] {});
    const std::weak_ptr<TickOwner> watched = owner;
    // Owner, action and callbacks now hold each other in a ring. Dropping the provider's reference
    // to the action would not free them, so teardown has to cut a link of the ring itself.
    owner.reset();
    RunFrames(1);

    engine.GetScene().Destroy(*root);
    RunFrames(1);

    EXPECT_TRUE(watched.expired());
}
