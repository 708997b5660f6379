#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/Camera.hpp"
#include "engine/resources/Template.hpp"
#include "engine/ui/Canvas.hpp"
#include "framework/command/MVCCommandBinding.hpp"
#include "framework/context/BindingExtension.hpp"
#include "gameplay/selection/CheckNodeSelectorCommand.hpp"
#include "gameplay/selection/HasReleasedNodeIsValidCommand.hpp"
#include "gameplay/support/AgentFixture.hpp"
#include "screens/ScreensComponents.hpp"
#include "screens/common/CanvasBlockerScreensView.hpp"
#include "screens/hud/MenubarScreensView.hpp"
#include "screens/tutorial/InjectTutorialActionCommand.hpp"
#include "screens/tutorial/TutorialInputChains.hpp"
#include "screens/tutorial/TutorialModel.hpp"
#include "screens/tutorial/TutorialScreensMediator.hpp"
#include "screens/tutorial/TutorialScreensView.hpp"
#include "screens/tutorial/TutorialStepCompletedCommand.hpp"
#include "toolkit/ScopedConnection.hpp"

namespace quarry::testing_screens {

/// The agent fixture with the tutorial's rows as the game binds them, the grid's normal input chains, the
/// shipped tutorial overlay under a canvas (registered as an open screen when `OpenOverlay` runs), a main camera
/// at a known pose, and a record of the screen requests: "open <key> <layer>" and "clear <layer>".
class TutorialFixture : public testing_gameplay::AgentFixture {
protected:
    void SetUp() override {
        AgentFixture::SetUp();
        if (!engine::ComponentRegistry::Shared().Has("TutorialScreensView")) {
            ScreensComponents::Register(engine::ComponentRegistry::Shared());
        }
        BindingExtension::BindCrossContextSingletonSafely<ITutorialModel, TutorialModel>(*context->injectionBinder);
        context->mediationBinder->Bind<TutorialScreensView>().To<TutorialScreensMediator>();
        const auto tutorialSignals = Get<TutorialSignals>();
        Commands().Bind(tutorialSignals->InjectTutorialAction).To<InjectTutorialActionCommand>();
        Commands().Bind(tutorialSignals->Completed).To<TutorialStepCompletedCommand>();
        TutorialInputChains::BindNormalPress(Commands(), *Get<GridSignals>());
        TutorialInputChains::BindNormalRelease(Commands(), *Get<GridSignals>());
        MapScreenKeys();
        RecordScreenRequests();
        PlaceCamera();
    }

    /// The screens close as the screen system closes them: off the open screens and destroyed at a frame's end.
    void TearDown() override {
        Get<IScreenModel>()->CurrentPanels().clear();
        if (canvasObject) {
            engine.GetScene().Destroy(*canvasObject);
            RunFrame();
        }
        AgentFixture::TearDown();
    }

    [[nodiscard]] IMVCCommandBinder& Commands() const { return *context->commandBinder; }
    [[nodiscard]] std::shared_ptr<ITutorialModel> Model() const { return Get<ITutorialModel>(); }

    /// The step list the tutorial model reads; call before `SetUp` (in the test's constructor).
    void WriteSteps(const std::string& listJson) { resources.Write(CD_TutorialDataList::kDataPath, listJson); }

    /// The shipped overlay, open on its layer and registered: its mediator hides it and looks the step up.
    std::shared_ptr<TutorialScreensView> OpenOverlay() {
        auto view = Instantiate<TutorialScreensView>("Screens/Tutorial");
        Get<IScreenModel>()->CurrentPanels().push_back(view);
        view->Initialize();
        return view;
    }
    /// The overlay closes as the screen system closes a screen: taken off the open screens and destroyed.
    void CloseOverlay(const std::shared_ptr<TutorialScreensView>& view) {
        auto& panels = Get<IScreenModel>()->CurrentPanels();
        std::erase(panels, std::static_pointer_cast<IPanel>(view));
        engine.GetScene().Destroy(view->GetGameObject());
    }
    /// The shipped menu bar, open under the canvas.
    std::shared_ptr<MenubarScreensView> OpenMenubar() {
        auto view = Instantiate<MenubarScreensView>("Screens/Menubar");
        Get<IScreenModel>()->CurrentPanels().push_back(view);
        return view;
    }

    /// The names of the first commands bound to the press and the release chains.
    [[nodiscard]] std::string PressChainHead() const { return HeadOf(Get<GridSignals>()->StartNodeSelector); }
    [[nodiscard]] std::string ReleaseChainHead() const { return HeadOf(Get<GridSignals>()->SelectedEntityReleased); }

    std::vector<std::string> requests;
    std::shared_ptr<engine::GameObject> canvasObject;
    std::shared_ptr<engine::Camera> camera;

private:
    template <typename TView>
    std::shared_ptr<TView> Instantiate(const std::string& path) {
        const auto found = engine::Template::Load(path);
        if (!found) {
            throw std::invalid_argument("no shipped template " + path);
        }
        if (!canvasObject) {
            canvasObject = rootObject->CreateChild("Canvas");
            canvasObject->AddComponent<engine::Canvas>();
        }
        auto view = found->Instantiate(canvasObject.get())->template GetComponent<TView>();
        if (!view) {
            throw std::invalid_argument("the template " + path + " has no view of its kind");
        }
        return view;
    }
    [[nodiscard]] std::string HeadOf(toolkit::SignalBase& signal) const {
        const auto binding = Commands().GetBinding(signal);
        return binding && binding->Commands() && !binding->Commands()->empty() ? binding->Commands()->front().name()
                                                                               : "none";
    }
    void MapScreenKeys() const {
        const auto screens = Get<IScreenModel>();
        screens->AddMapping(toolkit::TypeKey::Of<TutorialScreensView>(), "Tutorial");
        screens->AddMapping(toolkit::TypeKey::Of<CanvasBlockerScreensView>(), "CanvasBlocker");
    }
    void RecordScreenRequests() {
        const auto signals = Get<ScreenSignals>();
        links.push_back(signals->OpenPanel.AddListener([this](const OpenNormalPanelArgs& args) {
            requests.push_back("open " + args.PanelKey.value_or("?") + " " + std::to_string(args.LayerIndex));
        }));
        links.push_back(signals->ClearLayerPanel.AddListener(
            [this](int layer) { requests.push_back("clear " + std::to_string(layer)); }));
    }
    void PlaceCamera() {
        auto cameraObject = rootObject->CreateChild("Main Camera");
        cameraObject->GetTransform().SetLocalPosition({2.5f, 10.0f, 2.5f});
        cameraObject->GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetMain(true);
    }

    std::vector<toolkit::ScopedConnection> links;
};

}  // namespace quarry::testing_screens
