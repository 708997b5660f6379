/*
 * Runs the tutorial step for hiring a miner. Start sets up the input, the cut-out and the text,
 * and the bubble signal, connected from OnRegister to OnRemove, ends the step through
 * CompleteStep. The mask image and mask button belong to the overlay view, so what
 * HighlightBuyButton changes on them outlasts this action until Completed resets it.
 */
#include "screens/tutorial/actions/BuyAgentTutorialAction.hpp"

#include "engine/log/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "model/enums/CurrencyChangeOperation.hpp"
#include "screens/hud/MenubarScreensView.hpp"
#include "screens/tutorial/TutorialInputChains.hpp"
#include "screens/tutorial/TutorialScreensView.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

namespace {

constexpr engine::Vector3 kCutOutScale{0.9f, 0.88f, 1.0f};

}  // namespace

void BuyAgentTutorialAction::Inject(toolkit::Injector& injector) {
    TutorialAction::Inject(injector);
    injector.Get(agentSignals);
    injector.Get(agentListModel);
    injector.Get(playerSignals);
    injector.Get(gridSignals);
}

void BuyAgentTutorialAction::OnRegister() {
    TutorialAction::OnRegister();
    bubbleCreatedLink = agentSignals->AgentBubbleCreated.AddListener(this, &BuyAgentTutorialAction::OnBubbleCreated);
}

void BuyAgentTutorialAction::OnRemove() {
    TutorialAction::OnRemove();
    bubbleCreatedLink.Disconnect();
}

void BuyAgentTutorialAction::Start() {
    TutorialAction::Start();
    TutorialInputChains::BindNormalPress(*CommandBinder, *gridSignals);
    SetMaskPanelVisible(true);
    HighlightBuyButton();
    if (agentListModel->GetRuntimeDataList().empty()) {
        SetDescription("SPEND GOLD TO HIRE A MINER.");
        playerSignals->AddSoftCurrency.Dispatch(kFirstMinerGrant, CurrencyChangeOperation::Idle,
                                                std::make_shared<engine::Object>());
    } else {
        SetDescription("HIRE A SECOND MINER.");
    }
    // Comes last because the branches above choose the text that is to be typed.
    StartWritingDescription();
}

void BuyAgentTutorialAction::Completed() {
    TutorialAction::Completed();
    const auto view = Overlay();
    if (!view) {
        return;
    }
    // Image and scale are reset independently, so a view that lacks one of them still gets the
    // other back.
    if (view->GetMaskImage()) {
        view->GetMaskImage()->SetType(engine::ImageType::Simple);
    }
    if (view->GetMaskButton()) {
        view->GetMaskButton()->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

// Fits the cut-out and the arrow to the buy button. Missing overlay parts end it silently, a
// missing button with an error line; in both cases nothing on the overlay has been touched yet,
// and Start carries on with the text.
void BuyAgentTutorialAction::HighlightBuyButton() {
    const auto view = Overlay();
    if (!view || !view->GetMaskButton() || !view->GetMaskImage() || !view->GetArrow()) {
        return;
    }
    // A null at any link is passed down the chain, so the single test of buttonRect covers a
    // missing menu bar, panel, button or rectangle.
    const auto menubar = screenModel->GetScreen<MenubarScreensView>();
    const auto panel = menubar ? menubar->GetCreateAgentPanel() : nullptr;
    const auto button = panel ? panel->BuyAgentButton : nullptr;
    const auto buttonRect = button ? button->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!buttonRect) {
        engine::Log::Error("BuyAgentTutorialAction", "there is no open menu bar with a buy button to highlight");
        return;
    }
    // The cut-out borrows the button's own sprite to match its outline; a button without an image
    // leaves the previous sprite in place.
    if (const auto buttonImage = button->GetGameObject().GetComponent<engine::Image>()) {
        view->GetMaskImage()->SetSprite(buttonImage->GetSprite());
    }
    view->GetMaskImage()->SetType(engine::ImageType::Sliced);
    const engine::Vector3 position = buttonRect->GetTransform().Position();
    const engine::Vector2 size = buttonRect->RectSize();
    engine::RectTransform& cutOut = *view->GetMaskButton();
    cutOut.GetGameObject().SetActive(true);
    cutOut.GetTransform().SetPosition(position);
    cutOut.SetSize(size);
    // Shrinks the cut-out a little inside the button: a 200 by 100 button gives 180 by 88 in local
    // units.
    cutOut.GetTransform().SetLocalScale(kCutOutScale);
    // Raises the arrow by half the button's height: position y 300 and height 100 put it at y 350.
    view->GetArrow()->GetTransform().SetPosition({position.x, position.y + size.y * 0.5f, position.z});
}

void BuyAgentTutorialAction::OnBubbleCreated(const std::shared_ptr<Node>& /*node*/, std::int32_t /*level*/) {
    CompleteStep();
}

}  // namespace quarry
