/*
 * Links one forge panel to the shared signals in both directions. A press or a gold change goes
 * out with the panel as its argument, and the canvas mediator finds the forge behind it. The
 * answers come back on signals that other panels' mediators hear too, so the handlers for them
 * first check that their own panel is meant. Injection has to precede registration, which uses the
 * pointers unchecked.
 */
#include "world/panels/ForgeEntityInfoUIMediator.hpp"

#include "model/lists/EarnableTickProgressContainer.hpp"
#include "toolkit/Injector.hpp"
#include "world/panels/EarnableTickDisplay.hpp"

namespace quarry {

void ForgeEntityInfoUIMediator::Inject(toolkit::Injector& injector) {
    Mediator::Inject(injector);
    injector.Get(playerSignals);
    injector.Get(_upgradeableSignals);
    injector.Get(_earnableSignals);
    injector.Get(_view);
}

void ForgeEntityInfoUIMediator::OnRegister() {
    Mediator::OnRegister();
    Listen(_view->OnUpgradeButtonClicked, &ForgeEntityInfoUIMediator::OnUpgradeButtonClickedListener);
    Listen(playerSignals->SoftCurrencyChanged, &ForgeEntityInfoUIMediator::PlayerSoftCurrencyChangedListener);
    Listen(_upgradeableSignals->UpdateUI, &ForgeEntityInfoUIMediator::UpdateUpgradeUIListener);
    Listen(_upgradeableSignals->EntityUpgraded_UI, &ForgeEntityInfoUIMediator::UpgradedListener);
    Listen(_earnableSignals->UI_TickUpdate, &ForgeEntityInfoUIMediator::UpdateTickUIListener);
    // Has to follow the UpdateUI hookup, because the first offer comes back through that signal.
    // The handler ignores both arguments.
    PlayerSoftCurrencyChangedListener(0.0, CurrencyChangeOperation::Idle);
}

void ForgeEntityInfoUIMediator::PlayerSoftCurrencyChangedListener(double /*softCurrency*/,
                                                                  CurrencyChangeOperation /*operation*/) {
    _upgradeableSignals->AttemptToUpgradeUI.Dispatch(_view);
}

void ForgeEntityInfoUIMediator::OnUpgradeButtonClickedListener() {
    _upgradeableSignals->UpgradeButtonClicked.Dispatch(_view);
}

void ForgeEntityInfoUIMediator::UpdateUpgradeUIListener(const std::shared_ptr<IUpgradeableInfoUIComponent>& component,
                                                        const std::shared_ptr<UpgradeDataContainer>& container) {
    // An offer for another panel, a station's included, is dropped here.
    if (IsOwn(component.get())) {
        _view->UpdateUpgradeableUI(container);
    }
}

void ForgeEntityInfoUIMediator::UpgradedListener(const std::shared_ptr<IUpgradeableInfoUIComponent>& component,
                                                 std::int32_t level) {
    if (IsOwn(component.get())) {
        _view->SetLevel(level);
    }
}

void ForgeEntityInfoUIMediator::UpdateTickUIListener(const std::shared_ptr<IEntityInfoUIBase>& element,
                                                     const std::shared_ptr<EarnableTickProgressContainer>& container) {
    if (!IsOwn(element.get()) || !container) {
        return;
    }
    // A tick of length 4 at progress 1 shows 3 seconds left and a fill of 0.25.
    _view->SetProgressText(EarnableTickDisplay::SecondsLeft(*container));
    _view->SetProgressFillAmount(EarnableTickDisplay::Fill(*container));
}

}  // namespace quarry
