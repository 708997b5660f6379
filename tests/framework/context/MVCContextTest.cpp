/*
 * Follows contexts through their life: binding their core components, sharing instances with other
 * contexts, launching through a root component, mediating cached views, and being removed with
 * their root object. Models, hooks and commands write lines to one shared journal; TakeLines hands
 * them over and empties it, so each check sees what happened since the last one. The context made
 * first takes the runtime's first slot. Several tests depend on that, because removal works
 * differently for the first context, for another one, and when the slot is empty.
 */
#include "framework/context/MVCContext.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/TypeName.hpp"
#include "framework/FrameworkFixture.hpp"
#include "framework/context/BaseUIContext.hpp"
#include "framework/context/BindingExtension.hpp"
#include "framework/context/ContextKeys.hpp"
#include "framework/context/DefaultUICanvasRoot.hpp"
#include "framework/context/MVCContextRoot.hpp"
#include "framework/function/MVCFunctionBinder.hpp"
#include "toolkit/ContextException.hpp"
#include "toolkit/EventSequencer.hpp"
#include "toolkit/ICommandBinder.hpp"
#include "toolkit/ICrossContextBridge.hpp"
#include "toolkit/IImplicitBinder.hpp"
#include "toolkit/IInstanceProvider.hpp"
#include "toolkit/ISequencer.hpp"
#include "toolkit/Runtime.hpp"
#include "toolkit/Signal.hpp"
#include "toolkit/TypeKey.hpp"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

namespace framework_test {
namespace {

using quarry::BindingExtension;
using quarry::MVCContext;
using toolkit::TypeKey;

// Shared between contexts, so one dispatch of Ticked reaches the commands that different contexts
// have bound to it.
class SharedSignals final : public engine::Object {
public:
    toolkit::Signal<int> Ticked;
};

/// A model that, like the list models, needs the asking context's own members.
class IWorkModel : public virtual engine::Object {
public:
    std::shared_ptr<quarry::IUpdateProvider> updates;
};
class WorkModel final : public IWorkModel, public toolkit::IInjectable {
public:
    WorkModel() { ++made; }
    // The update provider belongs to one context, so this member shows which context's injector
    // filled the model.
    void Inject(toolkit::Injector& injector) override { injector.Get(updates); }
    // Static, so it keeps counting from one test to the next; a test that reads it has to set it
    // to 0 first.
    static inline int made = 0;
};

/// Written when constructed, so the binding table's order shows.
template <char Name>
class Holder final : public toolkit::IInjectable {
public:
    void Inject(toolkit::Injector& injector) override {
        injector.Get(journal);
        // The line is written here and not in a constructor, because the journal is known only
        // once the injector has supplied it.
        journal->lines.push_back(std::string("made ") + Name);
    }
    std::shared_ptr<Journal> journal;
};

/// A game context with a binding table and a launch of its own.
class TableContext : public MVCContext {
public:
    std::shared_ptr<SharedSignals> signals;
    // Each character gives a type of its own, so the two holders have separate bindings and leave
    // different lines.
    std::shared_ptr<Holder<'1'>> first;
    std::shared_ptr<Holder<'2'>> second;

protected:
    void mapBindings() override {
        MVCContext::mapBindings();
        // The first context to run this table makes the three shared instances. A later context
        // gets the same ones back, so "made 1" and "made 2" appear once however many contexts
        // follow.
        signals = BindingExtension::BindCrossContextSingletonSafely<SharedSignals>(*injectionBinder);
        first = BindingExtension::BindCrossContextSingletonSafely<Holder<'1'>>(*injectionBinder);
        second = BindingExtension::BindCrossContextSingletonSafely<Holder<'2'>>(*injectionBinder);
        injectionBinder->GetInstance<Journal>()->lines.push_back("bound " + RootObject()->GetName());
    }
};

/// Records its hooks next to the context's own steps.
class HookedRoot final : public quarry::MVCContextRoot<TableContext> {
protected:
    void BeforeCreateContext() override { Write("BeforeCreateContext"); }
    void AfterCreateBeforeStartContext() override { Write("AfterCreateBeforeStartContext"); }
    void AfterStartBeforeLaunchContext() override {
        Write("AfterStartBeforeLaunchContext");
        // The context has started but not launched, so this is the moment to listen for the
        // launch. It arrives first as event 0 on the dispatcher and then as the Start signal;
        // AddOnce lets each write a single line.
        _typedContext->dispatcher->Dispatched().AddOnce([this](int event) { Write("event " + std::to_string(event)); });
        _typedContext->CoreContextSignals->Start.AddOnce([this] { Write("Start " + name()); });
    }
    void AfterLaunchContext() override { Write("AfterLaunchContext"); }

private:
    // Goes through the runtime's shared binder because BeforeCreateContext runs before there is a
    // context whose binder could be asked.
    void Write(const std::string& line) {
        toolkit::Runtime::Current().SharedBinder()->GetInstance<Journal>()->lines.push_back(line);
    }
};

/// Reads its parent's root context on creation, as a view does.
class ContextReader final : public engine::Component {
protected:
    // Needs a parent that already carries its root component when Awake runs, so the test adds
    // both components in one creation batch.
    void Awake() override { context = GetGameObject().GetParent()->GetComponent<quarry::IMVCRoot>()->context(); }

public:
    std::shared_ptr<quarry::MVCContext> context;
};

// A view type that no mediation is bound for.
class PlainView final : public engine::Component {};

class DestroysItsRoot final : public quarry::MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override {
        // The base class has to fill its own members first; this override only adds the root
        // object, which is bound under the name CONTEXT_VIEW.
        MVCCommand::Inject(injector);
        injector.Get(root, quarry::CONTEXT_VIEW);
    }
    void Execute() override { root->GetScene().Destroy(*root); }
    std::shared_ptr<engine::GameObject> root;
};

class MVCContextTest : public FrameworkFixture {
protected:
    // Makes a root object and returns its context. The returned pointer keeps the context alive
    // after the root is destroyed, which the removal tests rely on to look into it afterwards.
    std::shared_ptr<MVCContext> Context(const std::string& rootName) {
        return MakeRoot<quarry::MVCContextRoot<TableContext>>(rootName)->context();
    }
    // Null while the first slot is empty.
    [[nodiscard]] std::shared_ptr<MVCContext> First() {
        return std::dynamic_pointer_cast<MVCContext>(runtime.Get().FirstContext());
    }
    [[nodiscard]] static std::vector<TypeKey> OwnKeys(const MVCContext& context) {
        return context.injectionBinder->Keys();
    }
};

TEST_F(MVCContextTest, CoreComponentsAreBoundInOrderAndEachContextHasItsOwn) {
    const auto game = Context("Game");
    const auto ui = Context("UI");
    // The shared signals and the two holders are bound by the same contexts but do not appear
    // here, because they live in the shared binder and not among a context's own keys.
    EXPECT_THAT(OwnKeys(*game),
                ElementsAre(TypeKey::Of<toolkit::ICrossContextBridge>(), TypeKey::Of<toolkit::IEventDispatcher>(),
                            TypeKey::Of<toolkit::IInstanceProvider>(), TypeKey::Of<toolkit::InjectionBinder>(),
                            TypeKey::Of<toolkit::IContext>(), TypeKey::Of<quarry::IMVCCommandBinder>(),
                            TypeKey::Of<quarry::IMVCMediationBinder>(), TypeKey::Of<toolkit::ISequencer>(),
                            TypeKey::Of<toolkit::IImplicitBinder>(), TypeKey::Of<quarry::IUpdateProvider>(),
                            TypeKey::Of<quarry::IProcessProvider>(), TypeKey::Of<quarry::CoreContextSignals>(),
                            TypeKey::Of<engine::GameObject>()));
    EXPECT_NE(game->commandBinder, ui->commandBinder);
    EXPECT_NE(game->updateProvider, ui->updateProvider);
    EXPECT_NE(game->CoreContextSignals, ui->CoreContextSignals);
    EXPECT_EQ(game->functionBinder, ui->functionBinder);
    EXPECT_EQ(game->GetComponent<toolkit::IContext>(quarry::CONTEXT), game);
    EXPECT_EQ(game->GetComponent<engine::GameObject>(quarry::CONTEXT_VIEW), game->RootObject());
    EXPECT_EQ(game->GetComponent<toolkit::IEventDispatcher>(quarry::CONTEXT_DISPATCHER), game->dispatcher);
    // Asked for without a name, the dispatcher is a new one each time; only the one named
    // CONTEXT_DISPATCHER is the context's own.
    EXPECT_NE(game->GetComponent<toolkit::IEventDispatcher>(), game->GetComponent<toolkit::IEventDispatcher>());
    // Asking for a type that is not bound gives null, not an error.
    EXPECT_EQ(game->GetComponent<IWorkModel>(), nullptr);
    EXPECT_NE(game->RootObject()->FindChild("Updater[Game]"), nullptr);
}

TEST_F(MVCContextTest, CrossContextSingleInstanceIsMadeOnceAtBindTimeByTheAskingContext) {
    const auto game = Context("Game");
    const auto ui = Context("UI");
    WorkModel::made = 0;
    const auto fromGame =
        BindingExtension::BindCrossContextSingletonSafely<IWorkModel, WorkModel>(*game->injectionBinder);
    EXPECT_EQ(WorkModel::made, 1) << "made at bind time";
    const auto fromUi = BindingExtension::BindCrossContextSingletonSafely<IWorkModel, WorkModel>(*ui->injectionBinder);
    const auto again = BindingExtension::BindCrossContextSingletonSafely<IWorkModel, WorkModel>(*game->injectionBinder);
    EXPECT_EQ(fromGame, fromUi);
    EXPECT_EQ(fromGame, again);
    EXPECT_EQ(WorkModel::made, 1);
    // The model was reached through the UI context here, yet it holds the update provider of Game,
    // which made it. Asking again does not inject it anew.
    EXPECT_EQ(fromUi->updates, game->updateProvider) << "injected by the context that asked first";
    EXPECT_FALSE(ui->injectionBinder->HasOwnBinding(TypeKey::Of<IWorkModel>()));
    // Three calls from two contexts leave a single shared binding, and the UI context gets no copy
    // in its own binder.
    EXPECT_EQ(runtime.Get().SharedBinder()->NamesOf(TypeKey::Of<IWorkModel>()).size(), 1u);
}

TEST_F(MVCContextTest, OwnBindingOfTheAskingContextWinsOverSharing) {
    const auto game = Context("Game");
    const auto ui = Context("UI");
    // Bound in the UI context itself before the shared binding is asked for. The call then returns
    // this own instance, and Game's later call makes a separate, shared one.
    ui->injectionBinder->Bind<IWorkModel>().To<WorkModel>().ToSingleton();
    const auto fromUi = BindingExtension::BindCrossContextSingletonSafely<IWorkModel, WorkModel>(*ui->injectionBinder);
    const auto fromGame =
        BindingExtension::BindCrossContextSingletonSafely<IWorkModel, WorkModel>(*game->injectionBinder);
    EXPECT_NE(fromUi, fromGame);
    EXPECT_EQ(fromUi->updates, ui->updateProvider);
}

TEST_F(MVCContextTest, EveryModelOfABindingTableIsMadeInTableOrder) {
    Context("Game");
    Context("UI");
    // The second context finds both models made already, so it adds only its closing line.
    EXPECT_THAT(TakeLines(), ElementsAre("made 1", "made 2", "bound Game", "bound UI"));
}

TEST_F(MVCContextTest, RootsBindAtCreationAndLaunchOnTheirFirstFrameInHookOrder) {
    MakeRoot<HookedRoot>("Game");
    MakeRoot<HookedRoot>("UI");
    // The table's lines fall between AfterCreateBeforeStartContext and
    // AfterStartBeforeLaunchContext, so binding happens while the context starts. No launch line
    // may appear before the first frame.
    EXPECT_THAT(TakeLines(), ElementsAre("BeforeCreateContext", "AfterCreateBeforeStartContext", "made 1", "made 2",
                                         "bound Game", "AfterStartBeforeLaunchContext", "BeforeCreateContext",
                                         "AfterCreateBeforeStartContext", "bound UI", "AfterStartBeforeLaunchContext"));
    engine.RunFrame(kFrame);
    EXPECT_THAT(TakeLines(), ElementsAre("event 0", "Start Game", "AfterLaunchContext", "event 0", "Start UI",
                                         "AfterLaunchContext"));
    const auto sequencer = std::dynamic_pointer_cast<toolkit::EventSequencer>(First()->sequencer);
    ASSERT_NE(sequencer, nullptr);
    // A single event, although both roots have launched: the sequencer belongs to its context and
    // does not see the launch of the other one.
    EXPECT_THAT(sequencer->Triggered(), ElementsAre(0));
}

TEST_F(MVCContextTest, ViewReadingTheContextBeforeItsRootMakesItThenTheRootDoesNothingMore) {
    auto root = engine.GetScene().CreateGameObject("Game");
    auto child = root->CreateChild("View");
    std::shared_ptr<quarry::MVCContextRoot<TableContext>> component;
    {
        // The batch delays Awake until both components are attached. The reader is added first, so
        // that it asks for the context before the root component has gone through its own
        // creation.
        engine::Scene::CreationBatch batch(engine.GetScene());
        child->AddComponent<ContextReader>();
        component = root->AddComponent<quarry::MVCContextRoot<TableContext>>();
    }
    const auto made = component->context();
    // The table ran once, though the reader and the root both needed the context.
    EXPECT_THAT(TakeLines(), ElementsAre("made 1", "made 2", "bound Game"));
    EXPECT_EQ(component->context(), made);
    engine.RunFrame(kFrame);
    EXPECT_EQ(component->context(), made);
}

class MVCContextRemovalTest : public MVCContextTest {
protected:
    // Game is made first and so takes the first slot. The two contexts bind different commands to
    // the same signal, so the lines "A()" and "B()" tell which of them still listens.
    MVCContextRemovalTest() : game(Context("Game")), ui(Context("UI")) {
        game->commandBinder->Bind(signals->Ticked).To<A>();
        ui->commandBinder->Bind(signals->Ticked).To<B>();
    }
    void DestroyRootOf(const MVCContext& context) {
        engine.GetScene().Destroy(*context.RootObject());
        // The frame carries the destruction out. The lines written up to then are dropped, so that
        // a test sees only what its own dispatch causes.
        engine.RunFrame(kFrame);
        static_cast<void>(TakeLines());
    }

    std::shared_ptr<MVCContext> game;
    std::shared_ptr<MVCContext> ui;
    // Has to stay below game: members are initialised in the order of their declaration, and this
    // one reads game. The constructor's body runs after all three are set.
    std::shared_ptr<SharedSignals> signals = std::static_pointer_cast<TableContext>(game)->signals;
};

TEST_F(MVCContextRemovalTest, FirstContextOnlyGivesUpTheSlotAndKeepsWorking) {
    DestroyRootOf(*game);
    // The UI context does not move up into the free slot; it stays empty until a new context is
    // made, as the last lines show.
    EXPECT_EQ(First(), nullptr);
    signals->Ticked.Dispatch(1);
    EXPECT_THAT(TakeLines(), ElementsAre("A()", "B()"));
    EXPECT_NE(game->GetComponent<quarry::IMVCCommandBinder>(), nullptr);
    EXPECT_NE(game->GetComponent<engine::GameObject>(quarry::CONTEXT_VIEW), nullptr);
    const auto next = Context("Next");
    EXPECT_EQ(First(), next);
}

TEST_F(MVCContextRemovalTest, OtherContextStopsItsCommandsAndKeepsOnlyItsCoreTypes) {
    DestroyRootOf(*ui);
    EXPECT_EQ(First(), game);
    signals->Ticked.Dispatch(1);
    EXPECT_THAT(TakeLines(), ElementsAre("A()"));
    // The plain command-binder interface is kept too, but no context binds it.
    std::vector<TypeKey> kept;
    // IgnoredTypes lists what removal leaves bound in the context. Comparing it with the keys that
    // are really left shows that nothing else survived.
    for (const auto& type : ui->injectionBinder->IgnoredTypes()) {
        if (type.key != TypeKey::Of<toolkit::ICommandBinder>()) {
            kept.push_back(type.key);
        }
    }
    EXPECT_THAT(OwnKeys(*ui), UnorderedElementsAreArray(kept));
    EXPECT_EQ(ui->GetComponent<quarry::IMVCCommandBinder>(), nullptr);
    EXPECT_EQ(ui->GetComponent<engine::GameObject>(quarry::CONTEXT_VIEW), nullptr);
    EXPECT_NE(ui->GetComponent<quarry::IUpdateProvider>(), nullptr);
    EXPECT_NE(ui->GetComponent<quarry::IProcessProvider>(), nullptr);
    EXPECT_NE(ui->GetComponent<quarry::CoreContextSignals>(), nullptr);
    EXPECT_NE(ui->GetComponent<quarry::IMVCMediationBinder>(), nullptr);
    EXPECT_EQ(ui->GetComponent<SharedSignals>(), signals) << "shared bindings are untouched";
}

TEST_F(MVCContextRemovalTest, DestroyingARootWithoutFirstContextRemovesNothing) {
    // The order matters. With Game gone the first slot is empty, and without a first context the
    // removal of UI is not carried out, so B still answers the signal.
    DestroyRootOf(*game);
    DestroyRootOf(*ui);
    signals->Ticked.Dispatch(1);
    EXPECT_THAT(TakeLines(), ElementsAre("A()", "B()"));
}

TEST_F(MVCContextTest, ParallelCommandDestroyingItsOwnRootLetsTheDispatchFinish) {
    // Game comes first to hold the first slot; otherwise destroying the launcher's root would not
    // remove its commands.
    const auto game = Context("Game");
    const auto launcher = Context("Launcher");
    const auto signals = std::static_pointer_cast<TableContext>(game)->signals;
    // Bound before Game's command, so the root is destroyed at the start of the dispatch, with B
    // and A still to run.
    launcher->commandBinder->Bind(signals->Ticked).To<DestroysItsRoot>().To<B>();
    game->commandBinder->Bind(signals->Ticked).To<A>();
    static_cast<void>(TakeLines());
    signals->Ticked.Dispatch(1);
    EXPECT_THAT(TakeLines(), ElementsAre("B()", "A()"));
    // The destruction takes effect in this frame, after which the launcher's commands no longer
    // answer.
    engine.RunFrame(kFrame);
    signals->Ticked.Dispatch(1);
    EXPECT_THAT(TakeLines(), ElementsAre("A()"));
}

TEST_F(MVCContextTest, ContextWithoutRootObjectGivesUpTheFirstSlot) {
    const auto orphan = std::make_shared<MVCContext>();
    // Without a root object the context logs an error but does not throw. It was made before Game,
    // so Game can become the first context only if this one has given up the slot.
    orphan->Initialize(nullptr);
    orphan->Start();
    EXPECT_TRUE(
        log.HasLine(engine::LogLevel::Error,
                    "MVCMediationBinder => Context Root either invalid or given null.Context Root cannot be null!"));
    const auto game = Context("Game");
    EXPECT_EQ(First(), game);
}

TEST_F(MVCContextTest, CachedViewsAreMediatedWhenTheContextStarts) {
    const auto context = std::make_shared<MVCContext>();
    context->Initialize(engine.GetScene().CreateGameObject("Game"));
    // Taken out for now, so that Start finds a cached view but nothing to mediate it with; the
    // binder is put back below.
    const auto mediationBinder = std::exchange(context->mediationBinder, nullptr);
    const auto view = engine.GetScene().CreateGameObject("Button")->AddComponent<PlainView>();
    context->AddView(view);
    // Neither the same view again nor a Record adds an entry, so the cache holds one view.
    context->AddView(view);
    context->AddView(std::make_shared<Record>());
    EXPECT_EQ(runtime.Get().ViewCache().size(), 1u);
    try {
        context->Start();
        ADD_FAILURE() << "expected the context error";
    } catch (const toolkit::ContextException& error) {
        EXPECT_EQ(error.TypeCode(), 1);
        EXPECT_EQ(std::string(error.what()), "MVCContext cannot mediate views without a mediationBinder");
    }
    context->mediationBinder = mediationBinder;
    // The failed start has kept the view in the cache, so this one can mediate it. The cache is
    // emptied even though the view has no mediation and causes the one logged error.
    context->Start();
    EXPECT_TRUE(runtime.Get().ViewCache().empty());
    EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Error,
                            "MVCMediationBinder => Hello there, you are trying to bind Button (" +
                                engine::TypeNameOf<PlainView>() + ") without a mediation. This is not allowed."));
}

TEST_F(MVCContextTest, UiContextLogsOnlyWhenMadeWithItsRootObject) {
    MakeRoot<quarry::MVCContextRoot<quarry::BaseUIContext>>("Canvas");
    // Checked before the second context is made, because the log keeps its lines and could no
    // longer tell the two ways of making a context apart.
    EXPECT_FALSE(log.Contains("UI Canvas Context Created"));
    static_cast<void>(
        MVCContext::MakeWithRootObject<quarry::BaseUIContext>(engine.GetScene().CreateGameObject("Canvas2")));
    const auto& entries = log.Entries();
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const engine::LogEntry& entry) {
                                return entry.Line() == "BaseUIContext => UI Canvas Context Created";
                            }),
              1);
}

TEST_F(MVCContextTest, DefaultCanvasRootLaunchesItsUiContextWhileBeingCreated) {
    const auto root = MakeRoot<quarry::DefaultUICanvasRoot>("Canvas");
    const auto context = std::dynamic_pointer_cast<quarry::BaseUIContext>(root->context());
    ASSERT_NE(context, nullptr);
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Info, "BaseUIContext => UI Canvas Context Created"));
    int launches = 0;
    // Added after the root was created, so it misses the launch during creation and would count
    // only a second one in the frame below.
    const toolkit::Connection counting = context->CoreContextSignals->Start.AddListener([&] { ++launches; });
    engine.RunFrame(1.0f / 60);
    EXPECT_EQ(launches, 0) << "launched during creation, not again on the first frame";
}

}  // namespace
}  // namespace framework_test
