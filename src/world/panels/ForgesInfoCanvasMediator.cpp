/*
 * Sits between the forge model and the panels, finding the panel of a forge or the forge of a
 * panel. Ticks and upgrades arrive with a forge and leave with its panel; presses and offer
 * requests arrive with a panel and are resolved to a forge. Offers and incomes are computed by
 * bound functions at the moment they are needed. Because panels of other kinds use the same
 * signals, a failed cast means the event is not for a forge.
 */
#include "world/panels/ForgesInfoCanvasMediator.hpp"

#include "engine/log/Log.hpp"
#include "gameplay/earning/GetEarnableEarningFunction.hpp"
#include "gameplay/upgrades/GetUpgradeDataContainerFunction.hpp"

namespace quarry {

void ForgesInfoCanvasMediator::Inject(toolkit::Injector& injector) {
    EntityInfoCanvasMediator::Inject(injector);
    injector.Get(_upgradeableSignals);
    injector.Get(_earnableSignals);
    injector.Get(_functionBinder);
}

void ForgesInfoCanvasMediator::OnRegister() {
    EntityInfoCanvasMediator::OnRegister();
    // The base holds the canvas under a more general type; the handlers below look panels up
    // through this typed pointer. Without it none of the four signals is hooked up.
    _view = std::dynamic_pointer_cast<ForgesInfoCanvasView>(_entityInfoCanvasView);
    if (!_view) {
        return;
    }
    Listen(_entityInfoUISignals->EarnableTick, &ForgesInfoCanvasMediator::EarnableTickListener);
    Listen(_upgradeableSignals->UpgradeButtonClicked, &ForgesInfoCanvasMediator::UpgradeButtonClickedListener);
    Listen(_upgradeableSignals->AttemptToUpgradeUI, &ForgesInfoCanvasMediator::AttemptToUpgradeUIListener);
    Listen(_upgradeableSignals->Upgraded, &ForgesInfoCanvasMediator::UpgradedListener);
}

void ForgesInfoCanvasMediator::AddEntityToCanvasListener(const std::shared_ptr<IEntityRuntimeVO>& runtimeVO) {
    const auto forge = std::dynamic_pointer_cast<ForgeRuntimeVO>(runtimeVO);
    if (!forge) {
        return;
    }
    _entityInfoCanvasView->AddEntityUI(forge);
    // The income needs the panel that the line above attaches; with no panel, UpdateEarningUI does
    // nothing.
    ShowIncome(forge);
}

void ForgesInfoCanvasMediator::EarnableTickListener(const std::shared_ptr<EarnableTickProgressContainer>& container) {
    const auto forge =
        container ? std::dynamic_pointer_cast<ForgeRuntimeVO>(container->earnableEntityRuntimeVO) : nullptr;
    if (const auto panel = PanelOf(forge)) {
        _earnableSignals->UI_TickUpdate.Dispatch(panel, container);
    }
}

void ForgesInfoCanvasMediator::UpgradeButtonClickedListener(
    const std::shared_ptr<IUpgradeableInfoUIComponent>& component) {
    const auto panel = std::dynamic_pointer_cast<ForgeEntityInfoUIView>(component);
    if (!panel) {
        return;
    }
    if (const auto forge = _view->GetRuntimeVO(panel)) {
        _upgradeableSignals->AttemptToUpgrade.Dispatch(forge);
        return;
    }
    // The panel's object is the sender, so the line names the panel it came from.
    engine::Log::Error(panel->GetGameObject().GetName(), "UPGRADE_FORGE - Forge RuntimeVO not found!");
}

void ForgesInfoCanvasMediator::AttemptToUpgradeUIListener(
    const std::shared_ptr<IUpgradeableInfoUIComponent>& component) {
    // A station panel sends this request too; the cast gives null for it, and this relies on the
    // lookup finding no forge for null.
    if (const auto forge = _view->GetRuntimeVO(std::dynamic_pointer_cast<ForgeEntityInfoUIView>(component))) {
        const auto offer = _functionBinder->Run<std::shared_ptr<UpgradeDataContainer>, GetUpgradeDataContainerFunction>(
            std::static_pointer_cast<IUpgradeableRuntimeVO>(forge));
        // The requesting component goes back with the offer, so its mediator recognises the
        // answer.
        _upgradeableSignals->UpdateUI.Dispatch(component, offer);
    }
}

void ForgesInfoCanvasMediator::UpgradedListener(const std::shared_ptr<IUpgradeableRuntimeVO>& upgradeable) {
    const auto forge = std::dynamic_pointer_cast<ForgeRuntimeVO>(upgradeable);
    if (const auto panel = PanelOf(forge)) {
        _upgradeableSignals->EntityUpgraded_UI.Dispatch(panel, forge->EntityLevel());
        // Computed again here, since the label would otherwise keep the figure from before the
        // upgrade.
        ShowIncome(forge);
    }
}

std::shared_ptr<ForgeEntityInfoUIView> ForgesInfoCanvasMediator::PanelOf(
    const std::shared_ptr<ForgeRuntimeVO>& forge) const {
    return forge ? _view->GetEntityUIPrefab(forge) : nullptr;
}

void ForgesInfoCanvasMediator::ShowIncome(const std::shared_ptr<ForgeRuntimeVO>& forge) {
    const double earning = _functionBinder->Run<double, GetEarnableEarningFunction>(
        std::static_pointer_cast<IEarnableEntityRuntimeVO>(forge));
    _view->UpdateEarningUI(forge, earning);
}

}  // namespace quarry
