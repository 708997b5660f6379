/*
 * Checks when a mediator registers and unregisters as its view is toggled, and that its signal
 * listeners go away with it. The tests call the lifecycle hooks by hand and then compare counters,
 * or dispatch a signal and count the calls that arrive. Listening starts inside OnRegister through
 * Listen, so a test must set the signal pointers before that call. The base class remembers the
 * listeners, which lets both its removal hook and the end of the mediator take them off.
 */
#include "toolkit/Mediator.hpp"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "toolkit/Signal.hpp"

namespace {

/// Listens to its signals while registered, leaving their removal to the base; counts its registrations and
/// removals.
class CountingMediator : public toolkit::Mediator {
public:
    explicit CountingMediator(bool runsBaseRegistration) : runsBaseRegistration(runsBaseRegistration) {}

    void OnRegister() override {
        // The base OnRegister is what switches toggling on. Without it OnDisabled and OnEnabled do
        // nothing, so the counters stay at one registration and no removal.
        if (runsBaseRegistration) {
            Mediator::OnRegister();
        }
        ++registrations;
        // The table test sets neither signal, so null must be allowed here.
        if (signal) {
            Listen(*signal, &CountingMediator::OnHeard);
        }
        if (textSignal) {
            Listen(*textSignal, &CountingMediator::OnText);
        }
    }
    void OnRemove() override {
        // This base call takes the listeners off; the override itself only counts.
        Mediator::OnRemove();
        ++removals;
    }
    void OnHeard(int /*value*/) { ++heard; }
    void OnText(const std::string& /*text*/) { ++heard; }

    toolkit::Signal<int>* signal = nullptr;
    toolkit::Signal<std::string>* textSignal = nullptr;
    bool runsBaseRegistration;
    int registrations = 0;
    int removals = 0;
    int heard = 0;
};

/// Listens on registration and never takes its listener off.
class CarelessMediator : public toolkit::Mediator {
public:
    // Has no null check, so signal must be set before registration.
    void OnRegister() override { Listen(*signal, &CarelessMediator::OnHeard); }
    void OnHeard(int /*value*/) { ++heard; }

    toolkit::Signal<int>* signal = nullptr;
    int heard = 0;
};

enum class Hook { Register, Remove, Enable, Disable };

struct ToggleCase {
    std::string_view name;
    bool runsBaseRegistration;
    std::vector<Hook> hooks;
    int registrations;
    int removals;
};

// Each row gives the hooks in order and then the expected registrations and removals. Register,
// Disable, Enable gives 2 and 1, since enabling runs OnRegister again. In the last row Disable
// counts one removal and the direct Remove a second, so OnRemove has to cope with being called
// twice.
const std::array kToggleCases{
    ToggleCase{"enable after registration does nothing", true, {Hook::Register, Hook::Enable}, 1, 0},
    ToggleCase{"disable removes, enable registers again", true, {Hook::Register, Hook::Disable, Hook::Enable}, 2, 1},
    ToggleCase{"disable twice removes once", true, {Hook::Register, Hook::Disable, Hook::Disable}, 1, 1},
    ToggleCase{
        "without the base registration nothing toggles", false, {Hook::Register, Hook::Disable, Hook::Enable}, 1, 0},
    ToggleCase{"enable before any registration does nothing", true, {Hook::Enable}, 0, 0},
    ToggleCase{"destroying an enabled view removes twice", true, {Hook::Register, Hook::Disable, Hook::Remove}, 1, 2},
};

void RunHook(toolkit::Mediator& mediator, Hook hook) {
    switch (hook) {
        case Hook::Register:
            mediator.OnRegister();
            break;
        case Hook::Remove:
            mediator.OnRemove();
            break;
        case Hook::Enable:
            mediator.OnEnabled();
            break;
        case Hook::Disable:
            mediator.OnDisabled();
            break;
    }
}

class MediatorTest : public testing::Test {
public:
    // Declared before view, whose initialiser creates the object in the scene of this engine.
    engine::Engine engine;
    std::shared_ptr<engine::GameObject> view = engine.GetScene().CreateGameObject("View");
    toolkit::Signal<int> signal;
};

TEST_F(MediatorTest, EnableAndDisableToggleOnlyMediatorsThatRanTheBaseRegistration) {
    for (const ToggleCase& c : kToggleCases) {
        SCOPED_TRACE(c.name);
        // Each row adds a new mediator to the same view, so the counters start at zero.
        auto mediator = view->AddComponent<CountingMediator>(c.runsBaseRegistration);
        for (const Hook hook : c.hooks) {
            RunHook(*mediator, hook);
        }
        EXPECT_EQ(mediator->registrations, c.registrations);
        EXPECT_EQ(mediator->removals, c.removals);
    }
}

TEST_F(MediatorTest, RemovalTakesOffEveryListenerAndRegisteringAgainListensOnce) {
    toolkit::Signal<std::string> textSignal;
    auto mediator = view->AddComponent<CountingMediator>(true);
    mediator->signal = &signal;
    mediator->textSignal = &textSignal;
    mediator->OnRegister();
    mediator->OnDisabled();
    signal.Dispatch(1);
    textSignal.Dispatch("gone");
    EXPECT_EQ(mediator->heard, 0);

    mediator->OnEnabled();
    signal.Dispatch(2);
    textSignal.Dispatch("back");
    // One call from each of the two signals; the dispatches made while disabled added nothing.
    EXPECT_EQ(mediator->heard, 2);
}

TEST_F(MediatorTest, DestroyedMediatorStopsListeningWithoutItsRemoval) {
    auto mediator = view->AddComponent<CarelessMediator>();
    mediator->signal = &signal;
    mediator->OnRegister();
    signal.Dispatch(1);
    engine.GetScene().Destroy(*mediator);
    // The frame lets the requested destruction take place before the second dispatch. The local
    // pointer keeps the object in memory, so heard can still be read, and it shows that
    // destruction and not freeing ended the listening.
    engine.RunFrame(1.0f / 60.0f);
    signal.Dispatch(2);
    EXPECT_EQ(mediator->heard, 1);
}

TEST_F(MediatorTest, FreedMediatorLeavesNoListenerBehind) {
    auto mediator = std::make_shared<CarelessMediator>();
    mediator->signal = &signal;
    mediator->OnRegister();
    // Drops the only owner. The dispatch below would call into freed memory if the listener were
    // still there, and with no object left to ask, the test has nothing to compare.
    mediator.reset();
    signal.Dispatch(1);
}

}  // namespace
