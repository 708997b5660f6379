/*
 * Drives the confirm dialog from request to closing. A ConfirmPanelVO is opened through the screen
 * model, the dialog is built from a JSON template, and scripted presses or direct calls act on its
 * buttons. The fixture first sets up a UI root with a screen manager and two layers and binds the
 * panel to its mediator. The request's callbacks and the closed signal write to one journal, so a
 * test can check what happened, how often and in which order.
 */
#include "framework/confirm/ConfirmPanel.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/ScriptedInputSource.hpp"
#include "engine/log/CaptureLogSink.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "framework/confirm/ConfirmPanelMediator.hpp"
#include "framework/confirm/ConfirmPanelVO.hpp"
#include "framework/context/BaseUIContext.hpp"
#include "framework/context/FrameworkComponents.hpp"
#include "framework/context/MVCContextRoot.hpp"
#include "framework/screen/ScreenLayer.hpp"
#include "framework/screen/ScreenManager.hpp"
#include "support/ResourceFolder.hpp"
#include "toolkit/ScopedRuntime.hpp"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The centres of the two buttons: 100 + 200 / 2 = 200 across for Yes, 400 + 200 / 2 = 500 for No,
// and 100 + 100 / 2 = 150 up for both. They have to follow any change of position or size in the
// template.
constexpr engine::Vector2 kOnYes{200, 150};
constexpr engine::Vector2 kOnNo{500, 150};

/// The dialog: a canvas over the screen with a title, a description, an icon and the buttons Yes (100..300 x
/// 100..200) and No (400..600 x 100..200), each with a label.
constexpr const char* kDialog = R"({"name": "Confirm",
    "components": [{"type": "Canvas"},
                   {"type": "ConfirmPanel", "TitleLabel": "Title", "DescriptionLabel": "Description", "Icon": "Icon",
                    "ConfirmButton": "Yes", "CancelButton": "No",
                    "ConfirmButtonText": "Yes/Label", "CancelButtonText": "No/Label"}],
    "children": [
        {"name": "Title", "rectTransform": {}, "components": [{"type": "Text", "raycastTarget": false}]},
        {"name": "Description", "rectTransform": {}, "components": [{"type": "Text", "raycastTarget": false}]},
        {"name": "Icon", "rectTransform": {"anchoredPosition": [0, 600]},
         "components": [{"type": "Image", "raycastTarget": false}]},
        {"name": "Yes", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                          "anchoredPosition": [100, 100], "size": [200, 100]},
         "components": [{"type": "Image"}, {"type": "Button"}],
         "children": [{"name": "Label", "rectTransform": {}, "components": [{"type": "Text", "raycastTarget": false}]}]},
        {"name": "No", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                         "anchoredPosition": [400, 100], "size": [200, 100]},
         "components": [{"type": "Image"}, {"type": "Button"}],
         "children": [{"name": "Label", "rectTransform": {}, "components": [{"type": "Text", "raycastTarget": false}]}]}
    ]})";

using UIRoot = quarry::MVCContextRoot<quarry::BaseUIContext>;

class ConfirmPanelTest : public testing::Test {
protected:
    ConfirmPanelTest() {
        engine::ComponentRegistry& registry = engine::ComponentRegistry::Shared();
        // The shared registry outlasts a single test while the fixture is built anew for each, so
        // the components are registered only if an earlier test has not done so.
        if (!registry.Has("ConfirmPanel")) {
            quarry::FrameworkComponents::Register(registry);
        }
        // The paths follow the names used later: the screen bound as "Confirm" is read from
        // Screens/Confirm, and the icon "pickaxe" from GUI/Sprites/pickaxe.
        resources.Write("Screens/Confirm", kDialog);
        resources.Write("GUI/Sprites/pickaxe", R"({"width": 96, "height": 64})");
        engine.GetInput().SetSource(script);
        MakeScreenRoot();
    }

    void MakeScreenRoot() {
        {
            // The batch holds back the components' Awake until its scope ends, so that the manager
            // finds its layers and settings in place.
            engine::Scene::CreationBatch batch(engine.GetScene());
            const auto top = engine.GetScene().CreateGameObject("UIRoot");
            root = top->AddComponent<UIRoot>();
            const auto managerObject = top->CreateChild("ScreenManager");
            // Two layers are needed because the request asks for index 1.
            managerObject->CreateChild("Layer0")->AddComponent<quarry::ScreenLayer>();
            managerObject->CreateChild("Layer1")->AddComponent<quarry::ScreenLayer>();
            manager = managerObject->AddComponent<quarry::ScreenManager>();
            // Loads screens at once: the tests read Dialog() straight after Open, without running
            // a frame in between.
            manager->SyncLoad = true;
            context = std::dynamic_pointer_cast<quarry::BaseUIContext>(root->context());
        }
        // Has to be in place before the first Open, since it ties the panel type named in
        // OpenScreen to its template and its mediator.
        context->screenBinder->Bind<quarry::ConfirmPanel>("Confirm")
            .To<quarry::ConfirmPanelMediator>()
            .ToAbstraction<quarry::IConfirmPanel>();
        closedLink = context->ScreenSignals->OnPanelClosed.AddListener([this](const std::string& key, int layer) {
            journal.push_back("closed " + key + " " + std::to_string(layer));
        });
    }

    // A request with all its texts, the icon and both callbacks filled in, so that a test changes
    // just the field it is about. The callbacks write to the fixture's journal and must not
    // outlive it.
    std::shared_ptr<quarry::ConfirmPanelVO> Request() {
        auto record = std::make_shared<quarry::ConfirmPanelVO>();
        record->SetLayerIndex(1);
        record->Title = "Sell the miner?";
        record->Description = "You get 40 gold.";
        record->ButtonLabel = "Sell";
        record->CancelButtonLabel = "Keep";
        record->Icon = "pickaxe";
        record->OnConfirm = [this] { journal.push_back("confirmed"); };
        record->OnCancel = [this] { journal.push_back("cancelled"); };
        return record;
    }
    void Open(const std::shared_ptr<quarry::ConfirmPanelVO>& record) {
        context->screenModel->OpenScreen<quarry::ConfirmPanel>(record);
    }
    /// A press and a release at the point, over the next frames, and two frames more.
    void ClickAt(engine::Vector2 at) {
        // With a frame count of 10, the press is due in frame 11 and the release in frame 12. The
        // loop runs frames 11 to 14, which leaves two for the dialog to close and be removed from
        // its layer.
        const std::int64_t next = engine.GetClock().FrameCount() + 1;
        script->At(next, engine::InputEvent::Press(at));
        script->At(next + 1, engine::InputEvent::Release(at));
        for (int frame = 0; frame < 4; ++frame) {
            engine.RunFrame(kFrame);
        }
    }
    [[nodiscard]] std::shared_ptr<quarry::ConfirmPanel> Dialog() const {
        return context->screenModel->GetScreen<quarry::ConfirmPanel>();
    }
    // The path starts at the dialog's object and uses a slash between levels, as in "Yes/Label".
    // The child and its Text component must exist.
    [[nodiscard]] static std::string TextAt(const quarry::ConfirmPanel& dialog, const char* path) {
        return dialog.GetGameObject().FindChild(path)->GetComponent<engine::Text>()->GetText();
    }

    // The order of these members matters. The script takes the engine's clock, so the engine has
    // to be built first. The connection stands last and is therefore destroyed first, while the
    // journal its listener writes to still exists.
    engine::Engine engine;
    toolkit::ScopedRuntime runtime;
    engine::CaptureLogSink log;
    support::ResourceFolder resources;
    std::shared_ptr<engine::ScriptedInputSource> script =
        std::make_shared<engine::ScriptedInputSource>(engine.GetClock());
    std::vector<std::string> journal;
    std::shared_ptr<UIRoot> root;
    std::shared_ptr<quarry::ScreenManager> manager;
    std::shared_ptr<quarry::BaseUIContext> context;
    toolkit::ScopedConnection closedLink;
};

TEST_F(ConfirmPanelTest, TheRequestsTextsAndIconAreWrittenToTheDialog) {
    Open(Request());

    const auto dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextAt(*dialog, "Title"), "Sell the miner?");
    EXPECT_EQ(TextAt(*dialog, "Description"), "You get 40 gold.");
    EXPECT_EQ(TextAt(*dialog, "Yes/Label"), "Sell");
    EXPECT_EQ(TextAt(*dialog, "No/Label"), "Keep");
    EXPECT_EQ(dialog->Icon->GetSprite(), "GUI/Sprites/pickaxe");
    // The template gives the icon no size; 96 x 64 comes from the sprite's own data.
    EXPECT_EQ(dialog->Icon->GetGameObject().GetComponent<engine::RectTransform>()->Size(), (engine::Vector2{96, 64}));
}

TEST_F(ConfirmPanelTest, ClickingConfirmRunsItsCallbackAndClosesTheDialogOnce) {
    Open(Request());

    ClickAt(kOnYes);

    // The exact list shows that the callback runs before the dialog closes, and that neither is
    // repeated in the frames after the click.
    EXPECT_THAT(journal, ElementsAre("confirmed", "closed Confirm 1"));
    EXPECT_THAT(context->screenModel->CurrentPanels(), IsEmpty());
    EXPECT_EQ(manager->Layers[1]->GetGameObject().ChildCount(), 0u);
}

TEST_F(ConfirmPanelTest, ClickingCancelRunsTheCancelCallback) {
    Open(Request());

    ClickAt(kOnNo);

    EXPECT_THAT(journal, ElementsAre("cancelled", "closed Confirm 1"));
}

TEST_F(ConfirmPanelTest, ConfirmWithoutACallbackStillCloses) {
    auto record = Request();
    // Calling an empty std::function throws std::bad_function_call, so the missing callback has to
    // be skipped and the closing still has to happen.
    record->OnConfirm = nullptr;
    Open(record);

    ClickAt(kOnYes);

    EXPECT_THAT(journal, ElementsAre("closed Confirm 1"));
    EXPECT_THAT(context->screenModel->CurrentPanels(), IsEmpty());
}

TEST_F(ConfirmPanelTest, ASecondPressBeforeTheDialogIsGoneDoesNothing) {
    Open(Request());
    // Holding the pointer keeps the panel object alive for the second call, after the first has
    // already closed the dialog.
    const auto dialog = Dialog();

    // The handlers are called directly with no frame between them, which a scripted click could
    // not do. Only the first may count, even though the second is the other button.
    dialog->OnConfirmClick();
    dialog->OnCancelClick();

    EXPECT_THAT(journal, ElementsAre("confirmed", "closed Confirm 1"));
}

TEST_F(ConfirmPanelTest, AMissingIconIsOneErrorLineAndTheDialogStillWorks) {
    auto record = Request();
    record->Icon = "dragon";
    Open(record);

    EXPECT_TRUE(log.HasLine(engine::LogLevel::Error,
                            "ConfirmPanel => No sprite GUI/Sprites/dragon for the icon; the icon stays as it was"));
    // The template names no sprite, so an icon that "stays as it was" has an empty one.
    EXPECT_EQ(Dialog()->Icon->GetSprite(), "");
    ClickAt(kOnNo);
    EXPECT_THAT(journal, ElementsAre("cancelled", "closed Confirm 1"));
}

TEST_F(ConfirmPanelTest, ADialogWithoutTextPartsIgnoresItsTexts) {
    // Replaces the fixture's template before Open reads it. This panel names no labels, icon or
    // buttons, so the request's texts and its icon have nowhere to go, and that must not be logged
    // as an error.
    resources.Write("Screens/Confirm", R"({"name": "Confirm", "components": [{"type": "ConfirmPanel"}]})");

    Open(Request());

    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(log.CountOf(engine::LogLevel::Error), 0u);
}

}  // namespace
