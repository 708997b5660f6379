/*
 * Passes values on to the child components that draw them and turns the upgrade press into a
 * signal for the mediator. The children come from ReadFields and may be absent, in which case the
 * call does nothing. InitializeUI and Clear form a pair around the time the panel is attached.
 */
#include "world/panels/ForgeEntityInfoUIView.hpp"

#include "engine/resources/TemplateFields.hpp"

namespace quarry {

void ForgeEntityInfoUIView::InitializeUI() {
    if (_upgradeableEntityInfoUIComponent) {
        // The handler captures this as a raw pointer, so it must not be called after the panel is
        // destroyed; Clear ends the wiring.
        _upgradeableEntityInfoUIComponent->Initialize([this] { OnUpgradeButtonClicked.Dispatch(); });
    }
}

// Reached through ReturnToPool in the base class, before the panel's registration is removed.
void ForgeEntityInfoUIView::Clear() {
    if (_upgradeableEntityInfoUIComponent) {
        _upgradeableEntityInfoUIComponent->Clear();
    }
}

void ForgeEntityInfoUIView::SetProgressText(float seconds) {
    if (_entityInfoProgressionUIComponent) {
        _entityInfoProgressionUIComponent->SetProgressText(seconds);
    }
}

void ForgeEntityInfoUIView::SetProgressFillAmount(float progress) {
    if (_entityInfoProgressionUIComponent) {
        _entityInfoProgressionUIComponent->SetProgressFillAmount(progress);
    }
}

void ForgeEntityInfoUIView::Show() {
    if (_entityInfoProgressionUIComponent) {
        _entityInfoProgressionUIComponent->Show();
    }
}

void ForgeEntityInfoUIView::UpdateUpgradeableUI(const std::shared_ptr<UpgradeDataContainer>& upgradeDataContainer) {
    // A null offer leaves the display as it was.
    if (_upgradeableEntityInfoUIComponent && upgradeDataContainer) {
        _upgradeableEntityInfoUIComponent->UpdateUI(*upgradeDataContainer);
    }
}

void ForgeEntityInfoUIView::UpdateIncomeUI(double earning) {
    if (_incomeInfoUIComponent) {
        _incomeInfoUIComponent->SetIncome(earning);
    }
}

void ForgeEntityInfoUIView::ReadFields(const engine::TemplateFields& fields) {
    // The base reads the level label; skipping it would leave SetLevel without a target.
    EntityInfoUIView::ReadFields(fields);
    fields.ReadComponentReference<IncomeInfoUIComponent>(
        "_incomeInfoUIComponent", [this](const auto& income) { _incomeInfoUIComponent = income; });
    fields.ReadComponentReference<EntityInfoProgressionUIComponent>(
        "_entityInfoProgressionUIComponent",
        [this](const auto& progression) { _entityInfoProgressionUIComponent = progression; });
    fields.ReadComponentReference<UpgradeableEntityInfoUIComponent>(
        "_upgradeableEntityInfoUIComponent",
        [this](const auto& upgrade) { _upgradeableEntityInfoUIComponent = upgrade; });
}

}  // namespace quarry
