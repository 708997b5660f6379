/*
 * Holds the station panel's visible state and its button wiring, and leaves the decisions to the
 * mediator. InitUI hides the gold button, the automate button and the progression and connects the
 * buttons; later calls show parts one by one, and Clear undoes the wiring when the panel is
 * returned. The two optional listener ids record whether a button is connected. Child components
 * come from ReadFields and may be absent, in which case calls meant for them do nothing.
 */
#include "world/panels/StationEntityInfoUIView.hpp"

#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"

namespace quarry {

void StationEntityInfoUIView::InitUI() {
    // A panel can come back from an earlier use with parts still shown, so the start state is set
    // explicitly.
    DisableGoldButton();
    if (_upgradeableEntityInfoUIComponent) {
        _upgradeableEntityInfoUIComponent->Initialize([this] { OnUpgradeButtonClicked.Dispatch(); });
    }
    SetButtonShown(_btnAutomate, false);
    if (_progressionUIComponent) {
        _progressionUIComponent->Hide();
    }
    // The stored id guards against a second connection: calling InitUI twice without Clear would
    // otherwise send two signals for one press.
    if (_btnGold && !goldClick) {
        goldClick = _btnGold->OnClick().Connect([this] { GoldButtonClicked(); });
    }
    if (_btnAutomate && !automateClick) {
        automateClick = _btnAutomate->OnClick().Connect([this] { AutomateButtonClicked(); });
    }
    // Sent last, so listeners find the start state set and the buttons wired.
    OnInitUI.Dispatch();
}

void StationEntityInfoUIView::Clear() {
    if (_upgradeableEntityInfoUIComponent) {
        _upgradeableEntityInfoUIComponent->Clear();
    }
    // Both handlers capture this as a raw pointer, so they have to be off the buttons before the
    // panel is destroyed.
    Disconnect(_btnGold, goldClick);
    Disconnect(_btnAutomate, automateClick);
}

void StationEntityInfoUIView::GoldButtonClicked() {
    OnGoldButtonClicked.Dispatch();
}

void StationEntityInfoUIView::AutomateButtonClicked() {
    OnAutomateButtonClicked.Dispatch();
}

void StationEntityInfoUIView::EnableGoldButton() {
    SetButtonShown(_btnGold, true);
}

void StationEntityInfoUIView::DisableGoldButton() {
    SetButtonShown(_btnGold, false);
}

// The flag is the final decision, not just a card count: the mediator has already required that
// the station has no card assigned.
void StationEntityInfoUIView::ShowAutomateUI(bool hasEquippableCards) {
    SetButtonShown(_btnAutomate, hasEquippableCards);
}

void StationEntityInfoUIView::EnableStationUI() {
    if (_upgradeableEntityInfoUIComponent) {
        _upgradeableEntityInfoUIComponent->Open();
    }
    if (_incomeInfoUIComponent) {
        _incomeInfoUIComponent->Show();
    }
}

// The progression and the automate button keep their state.
void StationEntityInfoUIView::DisableAllUI() {
    DisableGoldButton();
    if (_upgradeableEntityInfoUIComponent) {
        _upgradeableEntityInfoUIComponent->Hide();
    }
    if (_incomeInfoUIComponent) {
        _incomeInfoUIComponent->Hide();
    }
}

void StationEntityInfoUIView::SetProgressText(float seconds) {
    if (_progressionUIComponent) {
        // Showing it here lets the first tick reveal the progression that InitUI hid.
        _progressionUIComponent->Show();
        _progressionUIComponent->SetProgressText(seconds);
    }
}

void StationEntityInfoUIView::SetProgressFillAmount(float progress) {
    if (_progressionUIComponent) {
        _progressionUIComponent->Show();
        _progressionUIComponent->SetProgressFillAmount(progress);
    }
}

void StationEntityInfoUIView::Show() {
    if (_progressionUIComponent) {
        _progressionUIComponent->Show();
    }
}

void StationEntityInfoUIView::UpdateUpgradeableUI(const std::shared_ptr<UpgradeDataContainer>& upgradeDataContainer) {
    // A null offer leaves the display as it was.
    if (_upgradeableEntityInfoUIComponent && upgradeDataContainer) {
        _upgradeableEntityInfoUIComponent->UpdateUI(*upgradeDataContainer);
    }
}

void StationEntityInfoUIView::UpdateIncomeText(double earningValue) {
    if (_incomeInfoUIComponent) {
        _incomeInfoUIComponent->SetIncome(earningValue);
    }
}

void StationEntityInfoUIView::SetButtonShown(const std::shared_ptr<engine::Button>& button, bool shown) {
    if (button) {
        button->GetGameObject().SetActive(shown);
    }
}

void StationEntityInfoUIView::Disconnect(const std::shared_ptr<engine::Button>& button,
                                         std::optional<engine::ListenerId>& id) {
    if (button && id) {
        button->OnClick().Disconnect(*id);
    }
    // Reset even when the button is missing, so the next InitUI is free to connect; a leftover id
    // would block it and leave the button silent.
    id.reset();
}

void StationEntityInfoUIView::ReadFields(const engine::TemplateFields& fields) {
    // The base part supplies the level label that SetLevel writes to.
    EntityInfoUIView::ReadFields(fields);
    fields.ReadComponentReference<IncomeInfoUIComponent>(
        "_incomeInfoUIComponent", [this](const auto& income) { _incomeInfoUIComponent = income; });
    fields.ReadComponentReference<EntityInfoProgressionUIComponent>(
        "_progressionUIComponent", [this](const auto& progression) { _progressionUIComponent = progression; });
    fields.ReadComponentReference<UpgradeableEntityInfoUIComponent>(
        "_upgradeableEntityInfoUIComponent",
        [this](const auto& upgrade) { _upgradeableEntityInfoUIComponent = upgrade; });
    fields.ReadComponentReference<engine::Button>("_btnGold", [this](const auto& button) { _btnGold = button; });
    fields.ReadComponentReference<engine::Button>("_btnAutomate",
                                                  [this](const auto& button) { _btnAutomate = button; });
}

}  // namespace quarry
