/*
 * Runs a complete UI context in an engine scene and checks what opening, closing, clearing and
 * going back do to the layers, the open panels and the history. MakeScreenRoot has to come first
 * in a test, because it fills the root, manager and context that the helpers dereference. Requests
 * go in through the model's OpenScreen or directly as signals; results are read from the journal,
 * a layer's children, the history keys and the captured log. Mediators and the closing listener
 * write to the same journal, so its order shows how closing and registering interleave. A closed
 * screen's object goes at the end of the frame, so OnRemove lines appear only after RunFrame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/CaptureLogSink.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasDrawOrder.hpp"
#include "framework/context/BaseUIContext.hpp"
#include "framework/context/BindingExtension.hpp"
#include "framework/context/MVCContextRoot.hpp"
#include "framework/screen/MVCScreenView.hpp"
#include "framework/screen/PanelVO.hpp"
#include "framework/screen/RetrieveResourcesPanelSyncProcess.hpp"
#include "framework/screen/ScreenLayer.hpp"
#include "framework/screen/ScreenManager.hpp"
#include "framework/screen/ScreenModel.hpp"
#include "support/ResourceFolder.hpp"
#include "toolkit/Injector.hpp"
#include "toolkit/Mediator.hpp"
#include "toolkit/ScopedRuntime.hpp"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kFrame = 1.0f / 60.0f;
// Layers have the indices 0 to 2, so this number is also the first index that a request must be
// refused for.
constexpr int kLayerCount = 3;

class SettingsScreenView final : public quarry::MVCScreenView<> {};
class TopbarScreenView final : public quarry::MVCScreenView<> {};
class ChestScreenView final : public quarry::MVCScreenView<int> {
public:
    // Makes the inherited screenParam readable for the recorder, which prints it while its
    // mediator registers.
    [[nodiscard]] int Param() const { return screenParam; }
};
// Is neither registered as a template component nor bound to a key, so a request for it has no key
// to offer.
class UnmappedScreenView final : public quarry::MVCScreenView<> {};

/// What the screen mediators and the closing listener write, in order.
std::vector<std::string>* currentJournal = nullptr;

/// Writes "<view type>.OnRegister" (with what its registration sees) and "<view type>.OnRemove".
template <typename TView>
class ScreenRecorder final : public toolkit::Mediator {
public:
    // OnRegister dereferences both pointers without a check, so injection has to fill them before
    // registration.
    void Inject(toolkit::Injector& injector) override {
        injector.Get(view);
        injector.Get(screenModel);
    }
    void OnRegister() override {
        std::string line = engine::TypeNameOf<TView>() + ".OnRegister";
        // A newly opened screen is not yet listed by the model at this point. The suffix would
        // therefore reveal a screen recorded too early, or an older one of the same type that was
        // not closed first.
        if (screenModel->GetScreen<TView>()) {
            line += " (already open)";
        }
        // Only ChestScreenView has Param(), so the branch must be dropped at compile time; a plain
        // if would not compile for the other views.
        if constexpr (std::is_same_v<TView, ChestScreenView>) {
            line += " param=" + std::to_string(view->Param());
        }
        currentJournal->push_back(line);
    }
    void OnRemove() override { currentJournal->push_back(engine::TypeNameOf<TView>() + ".OnRemove"); }

    std::shared_ptr<TView> view;
    std::shared_ptr<quarry::IScreenModel> screenModel;
};

// The registry is shared by the whole process while the fixture is built anew for each test, so
// the types are registered only the first time. One name is enough for the check because the three
// are added together.
void RegisterTemplateTypes() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Shared();
    if (!registry.Has("SettingsScreenView")) {
        registry.Register<SettingsScreenView>("SettingsScreenView");
        registry.Register<TopbarScreenView>("TopbarScreenView");
        registry.Register<ChestScreenView>("ChestScreenView");
    }
}

// Builds the JSON of a one-component template. The view type must be a name from
// RegisterTemplateTypes. The scale of 2 matters: the blocking load test expects 1 on the opened
// screen, which a template with scale 1 could not tell apart from an untouched transform.
std::string ScreenTemplate(const std::string& name, const std::string& viewType) {
    return R"({"name": ")" + name + R"(", "transform": {"scale": [2, 2, 2]}, "components": [{"type": ")" + viewType +
           R"("}]})";
}

using UIRoot = quarry::MVCContextRoot<quarry::BaseUIContext>;

// Members are destroyed in reverse order of declaration, so the engine, declared first, outlives
// the runtime, the log sink and the pointers to scene objects. Keep it first when adding members.
class ScreenManagerTest : public testing::Test {
protected:
    ScreenManagerTest() {
        // The recorders are made by the context and have no link to the fixture, so they reach its
        // journal through this global pointer.
        currentJournal = &journal;
        RegisterTemplateTypes();
        resources.Write("Screens/Settings", ScreenTemplate("Settings", "SettingsScreenView"));
        resources.Write("Screens/Topbar", ScreenTemplate("Topbar", "TopbarScreenView"));
        resources.Write("Screens/Chest", ScreenTemplate("Chest", "ChestScreenView"));
        // Has no components, which makes it a template that loads well but holds no screen view.
        resources.Write("Screens/Plain", R"({"name": "Plain"})");
    }
    // The global outlives the fixture and would otherwise point to a destroyed vector.
    ~ScreenManagerTest() override { currentJournal = nullptr; }

    /// The screen root with its layers and a splash object, made in one go as a scene would make it.
    void MakeScreenRoot(bool syncLoad) {
        {
            // The inner block sets the end of the batch: the layers, SyncLoad and the splash
            // object are in place before it closes, and the screen bindings are made after it.
            engine::Scene::CreationBatch batch(engine.GetScene());
            const auto top = engine.GetScene().CreateGameObject("UIRoot");
            root = top->AddComponent<UIRoot>();
            const auto managerObject = top->CreateChild("ScreenManager");
            for (int i = 0; i < kLayerCount; ++i) {
                managerObject->CreateChild("Layer" + std::to_string(i))->AddComponent<quarry::ScreenLayer>();
            }
            manager = managerObject->AddComponent<quarry::ScreenManager>();
            // With true, the panel exists when OpenScreen returns. With false it comes in a later
            // frame, so such tests run frames before they look for it.
            manager->SyncLoad = syncLoad;
            manager->SplashScreen = managerObject->CreateChild("Splash");
            // The tests need the members of BaseUIContext, such as screenBinder and
            // processProvider. The cast gives null for a context of another type.
            context = std::dynamic_pointer_cast<quarry::BaseUIContext>(root->context());
        }
        // The key ties the view type to its mediator and also names the template: "Settings" is
        // loaded from Screens/Settings. A key without such a template ends in the loader's "Panel
        // not found" error.
        context->screenBinder->Bind<SettingsScreenView>("Settings").To<ScreenRecorder<SettingsScreenView>>();
        context->screenBinder->Bind<TopbarScreenView>("Topbar").To<ScreenRecorder<TopbarScreenView>>();
        context->screenBinder->Bind<ChestScreenView, int>("Chest").To<ScreenRecorder<ChestScreenView>>();
        // This line is written at the moment of closing, while the mediator's OnRemove line
        // follows at the end of the frame. That gap is what lets the tests tell the two steps
        // apart.
        static_cast<void>(context->ScreenSignals->OnPanelClosed.AddListener([this](const std::string& key, int layer) {
            journal.push_back("closed " + key + " " + std::to_string(layer));
        }));
    }

    quarry::IScreenModel& Model() { return *context->screenModel; }
    quarry::ScreenSignals& Signals() { return *context->ScreenSignals; }
    // Expects an index from 0 to 2; the cast would turn a negative one into a huge position.
    engine::GameObject& Layer(int index) { return manager->Layers[static_cast<std::size_t>(index)]->GetGameObject(); }
    // Empties the journal in place, so currentJournal stays valid. Tests also call it just to
    // discard the lines of their setup.
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }
    std::vector<std::string> ChildNames(int layer) {
        std::vector<std::string> names;
        for (engine::GameObject* child : Layer(layer).GetChildren()) {
            names.push_back(child->GetName());
        }
        return names;
    }
    std::vector<std::string> HistoryKeys() {
        std::vector<std::string> keys;
        for (const auto& record : Model().History()) {
            // A record without a key shows as "?" instead of throwing, so a wrong entry is visible
            // in the failure message.
            keys.push_back(record->Key().value_or("?"));
        }
        return keys;
    }
    // Sets only key, name and layer. The other settings keep the PanelVO defaults, so displaying
    // such a record clears its layer unless the test calls SetRemoveLayer(false).
    std::shared_ptr<quarry::PanelVO> Record(const std::string& key, int layer) {
        auto record = std::make_shared<quarry::PanelVO>();
        record->SetKey(key);
        record->SetName(key);
        record->SetLayerIndex(layer);
        return record;
    }

    engine::Engine engine;
    toolkit::ScopedRuntime runtime;
    engine::CaptureLogSink log;
    support::ResourceFolder resources;
    std::vector<std::string> journal;
    std::shared_ptr<UIRoot> root;
    std::shared_ptr<quarry::ScreenManager> manager;
    std::shared_ptr<quarry::BaseUIContext> context;
};

TEST_F(ScreenManagerTest, LayersAreTheActiveLayerComponentsInHierarchyOrder) {
    MakeScreenRoot(true);
    ASSERT_EQ(manager->Layers.size(), static_cast<std::size_t>(kLayerCount));
    EXPECT_EQ(Layer(2).GetName(), "Layer2");
}

TEST_F(ScreenManagerTest, LayerCanvasesDrawOverOtherCanvasesInLayerOrder) {
    MakeScreenRoot(true);
    // The canvas of layer 2 is added before that of layer 0, and the outside canvas last, so the
    // expected order cannot come from the order of creation.
    const auto third = Layer(2).AddComponent<engine::Canvas>();
    const auto first = Layer(0).AddComponent<engine::Canvas>();
    const auto outside = engine.GetScene().CreateGameObject("WorldLabels")->AddComponent<engine::Canvas>();
    // The layers had no canvases when the root was made, so they are set up again now that two of
    // them have one.
    manager->InitLayers();
    engine::CanvasDrawOrder order;
    EXPECT_THAT(order.Sort(engine.GetDisplay()), ElementsAre(outside.get(), first.get(), third.get()));
}

TEST_F(ScreenManagerTest, BlockingLoadCreatesAndRecordsThePanelAtOnce) {
    MakeScreenRoot(true);
    Model().OpenScreen<SettingsScreenView>(1, false);
    EXPECT_THAT(TakeJournal(), ElementsAre("SettingsScreenView.OnRegister")) << "its own screen is not open yet";
    const auto screen = Model().GetScreen<SettingsScreenView>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetGameObject().GetParent(), &Layer(1));
    // The template asks for 2, so a scale of 1 can only come from the opening itself.
    EXPECT_EQ(screen->GetTransform().LocalScale().x, 1.0f);
    EXPECT_TRUE(Model().HasScreenOpened("Settings"));
    EXPECT_THAT(HistoryKeys(), ElementsAre("Settings"));
    EXPECT_EQ(screen->vo()->Name(), "Settings");
}

TEST_F(ScreenManagerTest, WaitingLoadCreatesThePanelInALaterFrame) {
    MakeScreenRoot(false);
    Model().OpenScreen<SettingsScreenView>(0, true);
    EXPECT_EQ(Model().GetScreen<SettingsScreenView>(), nullptr);
    // Two frames are allowed for the load; which of them creates the panel is left open.
    engine.RunFrame(kFrame);
    engine.RunFrame(kFrame);
    EXPECT_NE(Model().GetScreen<SettingsScreenView>(), nullptr);
    EXPECT_THAT(HistoryKeys(), IsEmpty()) << "opened with IgnoreHistory";
}

TEST_F(ScreenManagerTest, TypedScreenHoldsItsParameterBeforeItsMediatorRegisters) {
    MakeScreenRoot(true);
    Model().OpenScreen<ChestScreenView, int>(0, false, 42);
    // The recorder reads the parameter inside OnRegister, so 42 here means that it was stored
    // before the mediator registered. A parameter set later would show as another number.
    EXPECT_THAT(TakeJournal(), ElementsAre("ChestScreenView.OnRegister param=42"));
}

TEST_F(ScreenManagerTest, OpeningOnAUsedLayerClosesWhatWasThereFirst) {
    MakeScreenRoot(true);
    Model().OpenScreen<SettingsScreenView>(0, false);
    TakeJournal();
    Model().OpenScreen<TopbarScreenView>(0, false);
    EXPECT_THAT(TakeJournal(), ElementsAre("closed Settings 0", "TopbarScreenView.OnRegister"));
    // The model forgets the closed screen at once, although its object stays in the layer until
    // the frame below ends.
    EXPECT_EQ(Model().GetScreen<SettingsScreenView>(), nullptr);
    engine.RunFrame(kFrame);
    EXPECT_THAT(TakeJournal(), ElementsAre("SettingsScreenView.OnRemove"));
    EXPECT_THAT(ChildNames(0), ElementsAre("Topbar"));
}

TEST_F(ScreenManagerTest, OpeningClosesThePanelsOfTheSameKeyBeforeTheRestOfTheLayer) {
    MakeScreenRoot(true);
    for (const char* key : {"Topbar", "Settings"}) {
        auto record = Record(key, 0);
        // With the default setting the second record would clear the layer and close the first;
        // both panels are needed side by side.
        record->SetRemoveLayer(false);
        Signals().DisplayPanel.Dispatch(record);
    }
    TakeJournal();
    Model().OpenScreen<SettingsScreenView>(0, false);
    // Topbar is the first child of the layer, so plain child order would close it first. Settings
    // leads because panels with the requested key are closed in a pass of their own.
    EXPECT_THAT(TakeJournal(), ElementsAre("closed Settings 0", "closed Topbar 0", "SettingsScreenView.OnRegister"));
}

TEST_F(ScreenManagerTest, ScreenRequestedFromAnotherContextOpensInTheUIContext) {
    MakeScreenRoot(true);
    // A second root with its own context, whose injection binder must hand out the model of the UI
    // context and not a new one.
    const auto game =
        engine.GetScene().CreateGameObject("GameRoot")->AddComponent<quarry::MVCContextRoot<quarry::MVCContext>>();
    const auto gameModel =
        quarry::BindingExtension::BindCrossContextSingletonSafely<quarry::IScreenModel, quarry::ScreenModel>(
            *game->context()->injectionBinder);
    EXPECT_EQ(gameModel, context->screenModel);
    gameModel->OpenScreen<TopbarScreenView>(2, false);
    EXPECT_THAT(ChildNames(2), ElementsAre("Topbar"));
}

TEST_F(ScreenManagerTest, SameScreenTwiceOnALayerIsClosedOnceAndKeepsTheFirstHistoryRecord) {
    MakeScreenRoot(true);
    Model().OpenScreen<SettingsScreenView>(0, false);
    Model().OpenScreen<SettingsScreenView>(0, false);
    // The open panel matches both rules, same key and same layer, yet it is announced as closed
    // only once.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("SettingsScreenView.OnRegister", "closed Settings 0", "SettingsScreenView.OnRegister"));
    EXPECT_THAT(HistoryKeys(), ElementsAre("Settings", "Settings")) << "the first record is never searched";
    EXPECT_EQ(Model().CurrentPanels().size(), 1U);
}

TEST_F(ScreenManagerTest, SameScreenAgainReplacesItsLaterHistoryRecord) {
    MakeScreenRoot(true);
    // Topbar takes the first place in the history, so Settings lands in the second, where the
    // search for an older record does reach it. Opening Settings again then leaves two records
    // instead of three. Layer 2 keeps Topbar out of the way of the closing on layer 0.
    Model().OpenScreen<TopbarScreenView>(2, false);
    Model().OpenScreen<SettingsScreenView>(0, false);
    Model().OpenScreen<SettingsScreenView>(0, false);
    EXPECT_THAT(HistoryKeys(), ElementsAre("Topbar", "Settings"));
}

TEST_F(ScreenManagerTest, ClearingALayerClosesEachPanelOnceInChildOrder) {
    MakeScreenRoot(true);
    // Clearing an empty layer must announce nothing.
    Signals().ClearLayerPanel.Dispatch(1);
    EXPECT_THAT(TakeJournal(), IsEmpty());
    for (const char* key : {"Settings", "Topbar"}) {
        auto record = Record(key, 1);
        record->SetRemoveLayer(false);
        Signals().DisplayPanel.Dispatch(record);
    }
    TakeJournal();
    Signals().ClearLayerPanel.Dispatch(1);
    // No frame runs between the two requests, so the objects closed by the first have not been
    // destroyed yet. The second must still not announce them again.
    Signals().ClearLayerPanel.Dispatch(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("closed Settings 1", "closed Topbar 1"));
    EXPECT_THAT(Model().CurrentPanels(), IsEmpty());
    EXPECT_THAT(HistoryKeys(), ElementsAre("Settings", "Topbar")) << "closing a layer keeps the history";
}

TEST_F(ScreenManagerTest, ClosedScreenMediatorRunsUntilTheEndOfTheFrame) {
    MakeScreenRoot(true);
    Model().OpenScreen<SettingsScreenView>(0, false);
    // Holding the pointer keeps the view readable after its object is destroyed, which the last
    // check depends on.
    const auto screen = Model().GetScreen<SettingsScreenView>();
    TakeJournal();
    Signals().ClearLayerPanel.Dispatch(0);
    EXPECT_THAT(TakeJournal(), ElementsAre("closed Settings 0"));
    EXPECT_TRUE(screen->registeredWithContext());
    engine.RunFrame(kFrame);
    EXPECT_THAT(TakeJournal(), ElementsAre("SettingsScreenView.OnRemove"));
    EXPECT_FALSE(screen->registeredWithContext());
}

TEST_F(ScreenManagerTest, RemoveAllClosesEveryOpenPanel) {
    MakeScreenRoot(true);
    Model().OpenScreen<SettingsScreenView>(0, false);
    Model().OpenScreen<TopbarScreenView>(1, false);
    // Targets the empty layer 2, so the closing on layers 0 and 1 can only come from RemoveAll.
    // The record carries no parameter, which is why the chest registers with 0.
    auto record = Record("Chest", 2);
    record->SetRemoveAll(true);
    TakeJournal();
    Signals().DisplayPanel.Dispatch(record);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("closed Settings 0", "closed Topbar 1", "ChestScreenView.OnRegister param=0"));
    EXPECT_EQ(Model().CurrentPanels().size(), 1U);
}

// One request that must be refused, with the error line it should leave; the name only labels the
// failure trace.
struct RefusedCase {
    const char* name;
    std::shared_ptr<quarry::PanelVO> record;
    std::string line;
};

TEST_F(ScreenManagerTest, RefusedRequestsLogAndChangeNothing) {
    MakeScreenRoot(true);
    Model().OpenScreen<SettingsScreenView>(0, false);
    TakeJournal();
    // The missing template is requested for layer 0 with layer clearing left on. Settings can stay
    // open there only if the template is looked up before anything is closed.
    const RefusedCase cases[] = {
        {"no key", std::make_shared<quarry::PanelVO>(), "ScreenManagerMediator => Panel is null"},
        {"layer past the last", Record("Topbar", kLayerCount), "ScreenManagerMediator => There is no layer 3"},
        {"negative layer", Record("Topbar", -1), "ScreenManagerMediator => There is no layer -1"},
        {"missing template", Record("Missing", 0),
         "PanelTemplateLoader => LoadFromResources! Panel not found!! Missing"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, an error line left by an earlier case could satisfy the check.
        log.Clear();
        Signals().DisplayPanel.Dispatch(c.record);
        EXPECT_TRUE(log.HasLine(engine::LogLevel::Error, c.line));
        EXPECT_THAT(TakeJournal(), IsEmpty());
        EXPECT_THAT(ChildNames(0), ElementsAre("Settings"));
    }
}

TEST_F(ScreenManagerTest, UnmappedScreenEndsAtPanelIsNull) {
    MakeScreenRoot(true);
    // The model still sends its request, but without a key, and the mediator is what refuses it.
    Model().OpenScreen<UnmappedScreenView>(0, false);
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Error, "ScreenManagerMediator => Panel is null"));
}

TEST_F(ScreenManagerTest, MissingTemplateOfAWaitingLoadLogsAndClosesNothing) {
    MakeScreenRoot(false);
    Model().OpenScreen<SettingsScreenView>(0, false);
    engine.RunFrame(kFrame);
    engine.RunFrame(kFrame);
    TakeJournal();
    Signals().DisplayPanel.Dispatch(Record("Missing", 0));
    // Gives the waiting load time to fail, and would also let a wrongly closed Settings leave the
    // layer and write its OnRemove line.
    engine.RunFrame(kFrame);
    engine.RunFrame(kFrame);
    EXPECT_TRUE(
        log.HasLine(engine::LogLevel::Error, "PanelTemplateLoader => LoadFromResources! Panel not found!! Missing"));
    EXPECT_THAT(TakeJournal(), IsEmpty());
    EXPECT_THAT(ChildNames(0), ElementsAre("Settings"));
}

TEST_F(ScreenManagerTest, TemplateWithoutScreenViewStaysUnrecorded) {
    MakeScreenRoot(true);
    Model().OpenScreen<SettingsScreenView>(0, false);
    TakeJournal();
    // Unlike a missing template, this one is found, so the layer is cleared before the lack of a
    // view comes to light.
    Signals().DisplayPanel.Dispatch(Record("Plain", 0));
    EXPECT_TRUE(log.HasLine(engine::LogLevel::Error, "ScreenManagerMediator => This is not a view!"));
    EXPECT_THAT(TakeJournal(), ElementsAre("closed Settings 0")) << "the layer was cleared first";
    engine.RunFrame(kFrame);
    // The created object stays in the layer although the request failed; it just never becomes an
    // open panel or a history record.
    EXPECT_THAT(ChildNames(0), ElementsAre("Plain"));
    EXPECT_THAT(Model().CurrentPanels(), IsEmpty());
    EXPECT_THAT(HistoryKeys(), ElementsAre("Settings"));
}

TEST_F(ScreenManagerTest, BlockingLoadsReturnTheirProcess) {
    MakeScreenRoot(true);
    Model().OpenScreen<SettingsScreenView>(0, false);
    Model().OpenScreen<TopbarScreenView>(1, false);
    EXPECT_NE(Model().GetScreen<TopbarScreenView>(), nullptr);
    // A returned process keeps the PanelVo of its last load, which serves here as the mark of a
    // used one. It names Topbar, the second load.
    const auto reused = context->processProvider->Get<quarry::RetrieveResourcesPanelSyncProcess>();
    ASSERT_NE(reused->PanelVo, nullptr) << "the one process of both loads is back in the pool";
    EXPECT_EQ(reused->PanelVo->Key(), "Topbar");
    // The first Get emptied the pool, so this one yields a fresh process without a record. Had the
    // two loads used two processes, a second used one would turn up here.
    EXPECT_EQ(context->processProvider->Get<quarry::RetrieveResourcesPanelSyncProcess>()->PanelVo, nullptr);
}

TEST_F(ScreenManagerTest, BlockingLoadReturnsItsProcessEvenWhenTheScreenFailsToSetUp) {
    MakeScreenRoot(true);
    // A text where the chest screen expects a number: its parameter cast throws inside the load.
    try {
        // The exception may or may not reach this call. The test accepts both, since only the
        // return of the process to the pool is checked.
        Model().OpenScreen<ChestScreenView, std::string>(0, false, std::string("not a number"));
    } catch (const std::exception&) {
    }
    const auto reused = context->processProvider->Get<quarry::RetrieveResourcesPanelSyncProcess>();
    EXPECT_NE(reused->PanelVo, nullptr) << "the failed load's process is back in the pool";
}

TEST_F(ScreenManagerTest, GoingBackReopensThePreviousScreen) {
    MakeScreenRoot(true);
    Model().OpenScreen<SettingsScreenView>(0, false);
    TakeJournal();
    // With a single record there is no previous screen, so the request must leave the open one
    // alone.
    Signals().GoBackScreen.Dispatch();
    EXPECT_THAT(TakeJournal(), IsEmpty()) << "one history record";
    Model().OpenScreen<TopbarScreenView>(0, false);
    TakeJournal();
    Signals().GoBackScreen.Dispatch();
    EXPECT_THAT(TakeJournal(), ElementsAre("closed Topbar 0", "SettingsScreenView.OnRegister"));
    // The history was Settings, Topbar. Going back drops Topbar and reopens Settings without
    // adding a second record for it.
    EXPECT_THAT(HistoryKeys(), ElementsAre("Settings"));
}

TEST_F(ScreenManagerTest, SplashIsClosedOnce) {
    MakeScreenRoot(true);
    // Copied before the request, so the object can still be asked for its state whatever the
    // manager does with its own pointer.
    const auto splash = manager->SplashScreen;
    Signals().CloseSplashLayer.Dispatch();
    EXPECT_TRUE(splash->IsMarkedForDestruction());
    EXPECT_FALSE(manager->CloseSplashScreen());
}

TEST_F(ScreenManagerTest, WithoutSplashTheRequestWaitsForOne) {
    MakeScreenRoot(true);
    // Takes the splash away from the manager but keeps it alive, so that the same object can be
    // put back later.
    const auto lateSplash = std::exchange(manager->SplashScreen, nullptr);
    Signals().CloseSplashLayer.Dispatch();
    manager->SplashScreen = lateSplash;
    Signals().CloseSplashLayer.Dispatch();
    EXPECT_TRUE(lateSplash->IsMarkedForDestruction()) << "with no splash the mediator kept listening";
}

TEST_F(ScreenManagerTest, RemovedScreenRootMediatorHearsNoScreenRequest) {
    MakeScreenRoot(true);
    // Two open screens give a mediator that still listened something to do: a panel on layer 0 to
    // clear and a second history record to go back from.
    Model().OpenScreen<SettingsScreenView>(0, false);
    Model().OpenScreen<TopbarScreenView>(1, false);
    TakeJournal();
    // Only the manager's registration ends; the signals themselves live on in the context, so the
    // requests below are really dispatched.
    manager->RemoveRegistration();

    Signals().DisplayPanel.Dispatch(Record("Chest", 2));
    Signals().RetrievePanel.Dispatch(Record("Chest", 2), true);
    Signals().ClearLayerPanel.Dispatch(0);
    Signals().GoBackScreen.Dispatch();
    Signals().CloseSplashLayer.Dispatch();

    EXPECT_THAT(TakeJournal(), IsEmpty());
    EXPECT_THAT(ChildNames(2), IsEmpty());
    EXPECT_FALSE(manager->SplashScreen->IsMarkedForDestruction());
}

}  // namespace
