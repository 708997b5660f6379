/*
 * Checks the path from a view to its mediators: the search for a context through the parents, the
 * creation of the bound mediators, their toggling as the view is disabled and enabled, and their
 * removal. The fixture supplies an engine, a captured log and one context root. Bindings come
 * before views in the tests, since most views register while they are being added. Mediators write
 * their hooks to a shared journal whose exact order is compared, often after the lines of the
 * setup are taken out; where nothing can be mediated, the log is read instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "framework/context/MVCContext.hpp"
#include "framework/context/MVCContextRoot.hpp"
#include "framework/mediation/IMVCMediationBinder.hpp"
#include "framework/mediation/MVCView.hpp"
#include "framework/mediation/ViewOperationHandler.hpp"
#include "toolkit/Injector.hpp"
#include "toolkit/MediationException.hpp"
#include "toolkit/Mediator.hpp"
#include "toolkit/ScopedRuntime.hpp"

namespace {

using testing::ElementsAre;

constexpr float kFrame = 1.0f / 60.0f;

/// What the test mediators write: "<Name>.<hook>".
class Journal final : public engine::Object {
public:
    std::vector<std::string> lines;
};

class GemView : public quarry::MVCView {};
// Derives from a bound view type without being bound itself, to show that bindings are not
// inherited.
class ShinyGemView final : public GemView {};
// Not a view, only a second base of CrateView, so a mediator can ask for its view under a type
// other than the view's own class.
class IGemView : public virtual engine::Object {};
class CrateView final : public quarry::MVCView, public IGemView {};
class LonelyView final : public quarry::MVCView {};
/// Injected itself whenever one of its mediators is.
class InjectableView final : public quarry::MVCView {
public:
    // Set in the constructor so that it already holds when the view registers, which happens
    // inside AddComponent.
    InjectableView() { SetIsInjectable(true); }
    void Inject(toolkit::Injector& injector) override { injector.Get(journal); }
    std::shared_ptr<Journal> journal;
};
/// Registers with the first context whatever its parents.
class SingletonView final : public quarry::MVCView {
public:
    [[nodiscard]] quarry::InititializationType initType() const override {
        return quarry::InititializationType::Singleton;
    }
};
/// Registers only by hand, as pooled views do.
class PooledView : public quarry::MVCView {
public:
    [[nodiscard]] bool autoRegisterWithContext() const override { return false; }
};
class SparePooledView final : public PooledView {};

/// The journal of the running test; a mediator writes its PreRegister before it is injected.
Journal* currentJournal = nullptr;

/// Writes every hook; `TView` is the type under which it receives its view. With `RunsBase` it also runs the base
/// registration, and so is toggled by its view.
template <char Name, typename TView, bool RunsBase = true>
class RecordingMediator final : public toolkit::Mediator {
public:
    void Inject(toolkit::Injector& injector) override { injector.Get(view); }
    void PreRegister() override { Write("PreRegister"); }
    void OnRegister() override {
        if (RunsBase) {
            Mediator::OnRegister();
        }
        // A missing view is written out rather than passed over, so a registration that ran ahead
        // of the injection would fail the comparison of lines.
        Write(view ? "OnRegister" : "OnRegister without view");
    }
    void OnRemove() override {
        Mediator::OnRemove();
        Write("OnRemove");
    }

    std::shared_ptr<TView> view;

private:
    // Joins the letter from the template argument to the hook: 'A' and "OnRemove" give
    // "A.OnRemove".
    void Write(const std::string& hook) { currentJournal->lines.push_back(std::string(1, Name) + "." + hook); }
};

template <typename TView>
using MediatorA = RecordingMediator<'A', TView>;
template <typename TView>
using MediatorB = RecordingMediator<'B', TView>;
template <typename TView>
using UntoggledMediator = RecordingMediator<'U', TView, false>;

/// Not a scene component: adding it gives nothing.
class PlainMediator final : public engine::Object {};

using Root = quarry::MVCContextRoot<quarry::MVCContext>;

class ViewMediationTest : public testing::Test {
protected:
    ViewMediationTest() {
        currentJournal = journal.get();
        // Bound as a value so that an injected view receives this very journal, which its test
        // compares by pointer.
        Context().injectionBinder->Bind<Journal>().ToValue(journal);
    }
    ~ViewMediationTest() override { currentJournal = nullptr; }

    quarry::MVCContext& Context() { return *root->context(); }
    quarry::IMVCMediationBinder& Binder() { return *Context().mediationBinder; }

    /// A new object under `parent` carrying a view of type TView, which registers by itself as it is created.
    template <typename TView>
    std::shared_ptr<TView> MakeView(engine::GameObject& parent, const std::string& name = "View") {
        return parent.CreateChild(name)->template AddComponent<TView>();
    }
    template <typename TView>
    std::shared_ptr<TView> MakeView(const std::string& name = "View") {
        return MakeView<TView>(root->GetGameObject(), name);
    }
    // Returns the lines written so far and leaves the journal empty, so each call covers the time
    // since the one before.
    std::vector<std::string> TakeLines() { return std::exchange(journal->lines, {}); }
    std::size_t CountLines(const std::string& line) const {
        std::size_t count = 0;
        for (const auto& entry : log.Entries()) {
            // The additions bind tighter than the comparison, and that tighter than the
            // conditional, so the whole text "sender => message" is compared and a match adds 1.
            count += entry.sender + " => " + entry.message == line ? 1 : 0;
        }
        return count;
    }
    // Runs a frame after the request, so that the destruction has taken place and its lines are
    // written when the caller goes on.
    void Destroy(quarry::MVCView& view) {
        engine.GetScene().Destroy(view.GetGameObject());
        engine.RunFrame(kFrame);
    }

    engine::Engine engine;
    toolkit::ScopedRuntime runtime;
    engine::CaptureLogSink log;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    // Needs the engine above it to be initialised first. It is also the first context made in a
    // test, which the singleton view relies on.
    std::shared_ptr<Root> root = engine.GetScene().CreateGameObject("UIRoot")->AddComponent<Root>();
};

TEST_F(ViewMediationTest, MediatorsAreMadeInBindingOrderEachOnceWithTheirView) {
    // MediatorA is named first and third, yet it is expected once, at its first place.
    Binder().Bind<GemView>().To<MediatorA<GemView>>().To<MediatorB<GemView>>().To<MediatorA<GemView>>();
    const auto view = MakeView<GemView>();
    EXPECT_THAT(TakeLines(), ElementsAre("A.PreRegister", "A.OnRegister", "B.PreRegister", "B.OnRegister"));
    EXPECT_EQ(view->GetGameObject().GetComponent<MediatorB<GemView>>()->view, view);
    EXPECT_TRUE(view->registeredWithContext());
}

TEST_F(ViewMediationTest, AbstractionHandsTheViewOverAsThatType) {
    // The mediator asks the injector for IGemView, a type under which a CrateView would not be
    // offered without ToAbstraction.
    Binder().Bind<CrateView>().To<MediatorA<IGemView>>().ToAbstraction<IGemView>();
    const auto view = MakeView<CrateView>();
    EXPECT_THAT(TakeLines(), ElementsAre("A.PreRegister", "A.OnRegister"));
    EXPECT_EQ(view->GetGameObject().GetComponent<MediatorA<IGemView>>()->view, view);
}

TEST_F(ViewMediationTest, OnlyTheExactViewTypeIsBound) {
    Binder().Bind<GemView>().To<MediatorA<GemView>>();
    const auto view = MakeView<ShinyGemView>();
    EXPECT_TRUE(TakeLines().empty());
    EXPECT_EQ(view->GetGameObject().GetComponent<toolkit::Mediator>(), nullptr);
}

TEST_F(ViewMediationTest, ViewWithoutBindingLogsOnEveryEvent) {
    // Has the "sender => message" form that CountLines builds; the object's name comes first, then
    // the view's type in brackets.
    const std::string line =
        "MVCMediationBinder => Hello there, you are trying to bind Lonely "
        "(LonelyView) without a mediation. This is "
        "not allowed.";
    const auto view = MakeView<LonelyView>("Lonely");
    EXPECT_EQ(CountLines(line), 2U) << "creation and the enable that follows it";
    view->SetEnabled(false);
    view->SetEnabled(true);
    // Disabling adds one line and enabling another: 2 + 2 = 4.
    EXPECT_EQ(CountLines(line), 4U);
    Destroy(*view);
    EXPECT_EQ(CountLines(line), 6U) << "the disable before destruction, then the destruction";
}

TEST_F(ViewMediationTest, DisableAndEnableToggleOnlyMediatorsThatRanTheBaseRegistration) {
    Binder().Bind<GemView>().To<MediatorA<GemView>>().To<UntoggledMediator<GemView>>();
    const auto view = MakeView<GemView>();
    TakeLines();
    view->SetEnabled(false);
    view->SetEnabled(true);
    // The untoggled mediator writes nothing in either step, because it did not run the base
    // registration.
    EXPECT_THAT(TakeLines(), ElementsAre("A.OnRemove", "A.OnRegister"));
    Destroy(*view);
    // A is removed twice, by the disable and by the destruction. U ignores the disable and is
    // removed once, so skipping the base registration does not spare a mediator the final removal.
    EXPECT_THAT(TakeLines(), ElementsAre("A.OnRemove", "A.OnRemove", "U.OnRemove"))
        << "destroying an enabled view disables it first";
}

TEST_F(ViewMediationTest, PooledViewTakenAgainInTheSameFrameGetsNewMediators) {
    Binder().Bind<PooledView>().To<MediatorA<PooledView>>().To<MediatorB<PooledView>>();
    const auto view = MakeView<PooledView>();
    EXPECT_FALSE(view->registeredWithContext());
    // A pooled view does not register while it is added, so the first registration happens here.
    view->Initialize();
    const auto first = view->GetGameObject().GetComponent<MediatorB<PooledView>>();
    TakeLines();

    view->RemoveRegistration();
    // The second call finds no registration left and must add no lines; the list below holds one
    // "OnRemove" per mediator.
    view->RemoveRegistration();
    view->Initialize();
    EXPECT_THAT(TakeLines(), ElementsAre("A.OnRemove", "B.OnRemove", "A.PreRegister", "A.OnRegister", "B.PreRegister",
                                         "B.OnRegister"));
    engine.RunFrame(kFrame);
    // Counted after a frame has run, when the two mediators given up above must be gone from the
    // object; otherwise there would be four.
    const auto mediators = view->GetGameObject().GetComponents<toolkit::Mediator>();
    EXPECT_EQ(mediators.size(), 2U);
    // `first` still owns the old mediator, so its address cannot have been used again and the
    // inequality proves a new object.
    EXPECT_NE(view->GetGameObject().GetComponent<MediatorB<PooledView>>(), first);

    view->SetEnabled(false);
    EXPECT_THAT(TakeLines(), ElementsAre("A.OnRemove", "B.OnRemove")) << "the new mediators are the ones toggled";
}

TEST_F(ViewMediationTest, InitializeOnARegisteredViewOnlyLogs) {
    Binder().Bind<GemView>().To<MediatorA<GemView>>();
    const auto view = MakeView<GemView>();
    TakeLines();
    // The view registered when it was created, so this call must leave its mediator alone: no
    // second "PreRegister" or "OnRegister".
    view->Initialize();
    EXPECT_TRUE(TakeLines().empty());
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Info,
                            "MVCView => You are trying to register a view that "
                            "has already been registered with "
                            "context!"));
}

TEST_F(ViewMediationTest, InjectableViewIsInjectedWithItsMediator) {
    Binder().Bind<InjectableView>().To<MediatorA<InjectableView>>();
    const auto view = MakeView<InjectableView>();
    // Nothing here injects the view directly; its journal can only have come from the registration
    // that made its mediator.
    EXPECT_EQ(view->journal, journal);
}

// Gives the type of the error thrown while the view registers. The view must not register by
// itself, or the error would be thrown where it is created, outside this try. If nothing is
// thrown, the failure is recorded and a default value returned, so that the test goes on.
template <typename TView>
toolkit::MediationExceptionType ErrorOfRegistering(TView& view) {
    try {
        view.Initialize();
    } catch (const toolkit::MediationException& error) {
        return error.Type();
    }
    ADD_FAILURE() << "no mediation error";
    return {};
}

TEST_F(ViewMediationTest, ViewBoundToItselfOrToAPlainObjectIsAMediationError) {
    // Both views are pooled ones, which leaves the registration, and with it the error, to
    // ErrorOfRegistering.
    Binder().Bind<PooledView>().To<PooledView>();
    Binder().Bind<SparePooledView>().To<PlainMediator>();
    EXPECT_EQ(ErrorOfRegistering(*MakeView<PooledView>()), toolkit::MediationExceptionType::ViewBoundToItself);
    EXPECT_EQ(ErrorOfRegistering(*MakeView<SparePooledView>()), toolkit::MediationExceptionType::NullMediator);
}

TEST_F(ViewMediationTest, ActivatingAnAbsentRootOnlyLogs) {
    Binder().ActivateRoot(nullptr);
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Error,
                            "MVCMediationBinder => Context Root either invalid "
                            "or given null.Context Root cannot be "
                            "null!"));
}

/// A chain of `depth` objects under `top`; the last one is returned.
engine::GameObject& Chain(engine::GameObject& top, int depth) {
    // A depth of 0 skips the loop and returns `top` itself. The raw pointer outlives the temporary
    // shared pointer of each step because every object is held by its parent.
    engine::GameObject* current = &top;
    for (int i = 0; i < depth; ++i) {
        current = current->CreateChild("Level" + std::to_string(i)).get();
    }
    return *current;
}

struct SearchCase {
    const char* name;
    // Objects placed between the root and the view. With 99, Level98 is the view's first parent,
    // Level0 its 99th, and the root its 100th, the last one the search reaches.
    int parentsBetween;
    bool finds;
};

TEST_F(ViewMediationTest, ContextSearchClimbsAtMostAHundredParents) {
    Binder().Bind<GemView>().To<MediatorA<GemView>>();
    const SearchCase cases[] = {{"root is the parent", 0, true},
                                {"root is the 100th parent", 99, true},
                                {"root is the 101st parent", 100, false}};
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case uses the same view name, so an error left from an earlier case would be taken
        // for one of this case.
        log.Clear();
        const auto view = MakeView<GemView>(Chain(root->GetGameObject(), c.parentsBetween), "Deep");
        EXPECT_EQ(view->registeredWithContext(), c.finds);
        EXPECT_EQ(log.HasLine(engine::LogLevel::Error, "MVCView => Context cannot be found by Deep"), !c.finds);
    }
}

TEST_F(ViewMediationTest, ViewOnTheRootsOwnObjectDoesNotFindIt) {
    // The search begins at the view's parent, so a root on the same object is passed over.
    const auto view = root->GetGameObject().AddComponent<GemView>();
    EXPECT_FALSE(view->registeredWithContext());
}

TEST_F(ViewMediationTest, ViewWithoutRootLogsOnCreationAndFirstFrame) {
    const auto view = engine.GetScene().CreateGameObject("Stray")->AddComponent<GemView>();
    engine.RunFrame(kFrame);
    // The search fails once as the view is added and once more in the first frame, with a line
    // each time.
    EXPECT_EQ(CountLines("MVCView => Context cannot be found by Stray"), 2U);
    EXPECT_FALSE(view->registeredWithContext());
}

TEST_F(ViewMediationTest, DisabledOrInactiveViewDoesNotRegisterAtThatAttempt) {
    Binder().Bind<GemView>().To<MediatorA<GemView>>();
    const auto hidden = root->GetGameObject().CreateChild("Hidden");
    // Made inactive before the view is added, so the view does not awake, and does not try to
    // register, until the object is active.
    hidden->SetActive(false);
    const auto inactive = hidden->AddComponent<GemView>();
    const auto disabled = [&] {
        // Holds back the start of new components until it goes out of scope. Without it the view
        // would register inside AddComponent, before SetEnabled(false) could have an effect. It
        // ends when the lambda returns, after the view was disabled.
        engine::Scene::CreationBatch batch(engine.GetScene());
        auto view = root->GetGameObject().CreateChild("Off")->AddComponent<GemView>();
        view->SetEnabled(false);
        return view;
    }();
    EXPECT_FALSE(disabled->registeredWithContext());
    EXPECT_TRUE(TakeLines().empty());
    // Only the view under this object gets its chance now; the one disabled by itself stays
    // unregistered, as the last line checks.
    hidden->SetActive(true);
    EXPECT_TRUE(inactive->registeredWithContext()) << "it awakes, and registers, once active";
    EXPECT_FALSE(disabled->registeredWithContext());
}

TEST_F(ViewMediationTest, ViewCreatedBeforeItsRootMakesTheRootsContext) {
    std::shared_ptr<GemView> view;
    std::shared_ptr<Root> lateRoot;
    {
        // The view is added before the root above it. Outside a batch it would search at once and
        // find none; here the search waits until both are in place.
        engine::Scene::CreationBatch batch(engine.GetScene());
        const auto top = engine.GetScene().CreateGameObject("LateRoot");
        view = top->CreateChild("Early")->AddComponent<GemView>();
        lateRoot = top->AddComponent<Root>();
    }
    EXPECT_TRUE(view->registeredWithContext());
    EXPECT_EQ(view->GetGameObject().GetParent()->GetComponent<Root>(), lateRoot);
}

TEST_F(ViewMediationTest, SingletonViewRegistersWithTheFirstContext) {
    Binder().Bind<SingletonView>().To<MediatorA<SingletonView>>();
    // The object has no parent, so climbing could not find a context; the view must take the first
    // one, that of the fixture's root.
    const auto view = engine.GetScene().CreateGameObject("Anywhere")->AddComponent<SingletonView>();
    EXPECT_EQ(quarry::ViewOperationHandler::FirstMVCContext(), root->context());
    EXPECT_TRUE(view->registeredWithContext());
    EXPECT_THAT(TakeLines(), ElementsAre("A.PreRegister", "A.OnRegister"));
    Destroy(*view);
}

TEST_F(ViewMediationTest, ViewDestroyedWithItsRootStillRemovesItsMediators) {
    // The untoggled mediator is chosen because the disable before destruction writes nothing for
    // it, which leaves exactly one line to expect.
    Binder().Bind<GemView>().To<UntoggledMediator<GemView>>();
    MakeView<GemView>();
    TakeLines();
    engine.GetScene().Destroy(root->GetGameObject());
    engine.RunFrame(kFrame);
    EXPECT_THAT(TakeLines(), ElementsAre("U.OnRemove"));
    // The view goes down together with its root, and must not search its parents for a context on
    // the way out.
    EXPECT_EQ(CountLines("MVCView => Context cannot be found by View"), 0U);
}

// One thing done to a view after it has moved, with the lines its mediators must then write.
struct MovedViewCase {
    const char* name;
    std::function<void(quarry::MVCView&)> act;
    std::vector<std::string> lines;
};

TEST_F(ViewMediationTest, MediatorsHearOfTheirViewAfterItMovesUnderAnotherRoot) {
    Binder().Bind<GemView>().To<MediatorA<GemView>>().To<UntoggledMediator<GemView>>();
    const auto game = engine.GetScene().CreateGameObject("GameRoot")->AddComponent<Root>();
    // The other root binds the same view type to a different mediator. If the moved view were
    // looked up there, a B line would appear or the A lines would be missing.
    game->context()->mediationBinder->Bind<GemView>().To<MediatorB<GemView>>();
    const MovedViewCase cases[] = {
        {"destroyed: the untoggled mediator is removed once",
         [this](quarry::MVCView& view) { Destroy(view); },
         {"A.OnRemove", "A.OnRemove", "U.OnRemove"}},
        {"disabled, then enabled again",
         [](quarry::MVCView& view) {
             view.SetEnabled(false);
             view.SetEnabled(true);
         },
         {"A.OnRemove", "A.OnRegister"}},
    };
    for (const MovedViewCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto view = MakeView<GemView>();
        // The move itself does not register the view anew: its mediators stay those made under the
        // first root.
        view->GetGameObject().SetParent(&game->GetGameObject());
        // Leaves out the lines of the registration and the move, so both the journal and the log
        // speak for the action alone.
        TakeLines();
        log.Clear();

        c.act(*view);

        EXPECT_EQ(TakeLines(), c.lines);
        EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 0U);
    }
}

TEST_F(ViewMediationTest, RemovingOneViewsRegistrationLeavesTheOtherViewsMediatorOnTheObject) {
    Binder().Bind<GemView>().To<MediatorB<GemView>>();
    Binder().Bind<PooledView>().To<MediatorA<PooledView>>();
    const auto object = root->GetGameObject().CreateChild("Shared");
    const auto gem = object->AddComponent<GemView>();
    const auto pooled = object->AddComponent<PooledView>();
    pooled->Initialize();
    TakeLines();

    // Both mediators are components of one object, so the removal must pick out those of this view
    // and not take every mediator it finds there.
    pooled->RemoveRegistration();
    engine.RunFrame(kFrame);

    EXPECT_THAT(TakeLines(), ElementsAre("A.OnRemove"));
    EXPECT_EQ(object->GetComponent<MediatorA<PooledView>>(), nullptr);
    EXPECT_NE(object->GetComponent<MediatorB<GemView>>(), nullptr);
    Destroy(*gem);
    EXPECT_THAT(TakeLines(), ElementsAre("B.OnRemove", "B.OnRemove")) << "the survivor still hears of its view";
}

}  // namespace
