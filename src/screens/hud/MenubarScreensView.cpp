/*
 * Passes calls from its owner down to the buy-miner panel and the next-mine object, and turns
 * presses into the view's own signals. ReadFields must bind the panel before InitUI, which
 * otherwise returns without linking anything.
 */
#include "screens/hud/MenubarScreensView.hpp"

#include "engine/resources/TemplateFields.hpp"
#include "engine/ui/Button.hpp"

namespace quarry {

void MenubarScreensView::InitUI() {
    if (!createAgentPanel) {
        return;
    }
    createAgentPanel->InitUI();
    // Assigning the link replaces any earlier one, so a repeated InitUI still gives one
    // OnBuyAgentClicked per press.
    panelLink = createAgentPanel->BuyAgent.AddListener(this, &MenubarScreensView::OnPanelBuyAgent);
}

void MenubarScreensView::SetAgentCostText(double cost, bool canBuy) {
    if (createAgentPanel) {
        createAgentPanel->SetCostText(cost, canBuy);
    }
}

void MenubarScreensView::SetAgentLevelText(std::int32_t level) {
    if (createAgentPanel) {
        createAgentPanel->SetLevelText(level);
    }
}

void MenubarScreensView::SetVisibilityOfNextMineButton(bool visible) {
    if (nextMineButtonObject) {
        nextMineButtonObject->SetActive(visible);
    }
}

void MenubarScreensView::RemoveListeners() {
    // Only the panel's link ends here; the spin-wheel and next-mine presses connected in
    // ReadFields stay connected.
    panelLink = {};
}

void MenubarScreensView::OnClick_SpinWheel() {
    OnSpinWheelClicked.Dispatch();
}

void MenubarScreensView::OnClick_NextMine() {
    OnNextMineClicked.Dispatch();
}

void MenubarScreensView::OnPanelBuyAgent() {
    OnBuyAgentClicked.Dispatch();
}

void MenubarScreensView::ReadFields(const engine::TemplateFields& fields) {
    MVCView::ReadFields(fields);
    fields.ReadComponentReference<CreateAgentPanel>("CreateAgentPanel",
                                                    [this](const auto& panel) { createAgentPanel = panel; });
    // The object is kept even when it has no button component, so its visibility can still be
    // switched. Each run of ReadFields connects the presses again, so it belongs to a single setup
    // pass.
    fields.ReadReference("NextMineButtonObject", [this](engine::GameObject& object) {
        nextMineButtonObject = &object;
        if (auto button = object.GetComponent<engine::Button>()) {
            static_cast<void>(button->OnClick().Connect([this] { OnClick_NextMine(); }));
        }
    });
    fields.ReadComponentReference<engine::Button>("SpinWheelButton", [this](const auto& button) {
        static_cast<void>(button->OnClick().Connect([this] { OnClick_SpinWheel(); }));
    });
}

}  // namespace quarry
