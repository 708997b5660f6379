/*
 * Links one station panel to the shared signals. Registration puts the panel into its starting
 * state and asks for an offer; InitUI, called later with the station, opens the parts a mined
 * station needs. Presses go out with the panel as argument, while tick, gold, offer and level
 * signals are filtered by panel, since other panels' mediators can hear them as well.
 */
#include "world/panels/StationEntityInfoMediator.hpp"

#include <vector>

#include "gameplay/cards/GetStationEquippableCardListFunction.hpp"
#include "model/lists/EarnableTickProgressContainer.hpp"
#include "toolkit/Injector.hpp"
#include "world/panels/EarnableTickDisplay.hpp"

namespace quarry {

void StationEntityInfoMediator::Inject(toolkit::Injector& injector) {
    Mediator::Inject(injector);
    injector.Get(_view);
    injector.Get(_earnableSignals);
    injector.Get(_upgradeableSignals);
    injector.Get(playerSignals);
    injector.Get(_entityInfoUISignals);
    injector.Get(_functionBinder);
}

void StationEntityInfoMediator::OnRegister() {
    Mediator::OnRegister();
    // The presses are hooked up before the panel's InitUI, so its buttons have a listener from the
    // moment they are wired.
    Listen(_view->OnGoldButtonClicked, &StationEntityInfoMediator::GoldButtonClickedListener);
    Listen(_view->OnUpgradeButtonClicked, &StationEntityInfoMediator::UpgradeButtonClickedListener);
    Listen(_view->OnAutomateButtonClicked, &StationEntityInfoMediator::AutomateButtonClickedListener);
    _view->InitUI();
    // Heard after the panel's InitUI, which hides the progression and the gold button; a tick or
    // gold signal handled earlier would have its effect undone.
    Listen(_earnableSignals->UI_TickUpdate, &StationEntityInfoMediator::UpdateTickUIListener);
    Listen(_earnableSignals->UI_ShowGoldPanel, &StationEntityInfoMediator::ShowGoldPanelListener);
    Listen(playerSignals->SoftCurrencyChanged, &StationEntityInfoMediator::PlayerSoftCurrencyChangedListener);
    Listen(_upgradeableSignals->UpdateUI, &StationEntityInfoMediator::UpdateUpgradeUIListener);
    Listen(_upgradeableSignals->EntityUpgraded_UI, &StationEntityInfoMediator::UpgradedListener);
    // Comes last because the answer arrives as UpdateUI; the handler ignores both arguments.
    PlayerSoftCurrencyChangedListener(0.0, CurrencyChangeOperation::Idle);
}

void StationEntityInfoMediator::InitUI(const std::shared_ptr<StationRuntimeVO>& stationRuntimeVO) {
    // Until mining is completed the panel stays as the view's InitUI left it, with the automate
    // button hidden.
    if (!stationRuntimeVO || !stationRuntimeVO->HasMiningCompleted()) {
        return;
    }
    const auto cards =
        _functionBinder->Run<std::vector<std::shared_ptr<CardConfigVO>>, GetStationEquippableCardListFunction>(
            stationRuntimeVO);
    _view->EnableStationUI();
    // With two equippable cards and no card assigned the button shows; with a card assigned, or
    // with an empty list, it is hidden.
    _view->ShowAutomateUI(!cards.empty() && stationRuntimeVO->CardConfigId().empty());
}

void StationEntityInfoMediator::PlayerSoftCurrencyChangedListener(double /*softCurrency*/,
                                                                  CurrencyChangeOperation /*operation*/) {
    _upgradeableSignals->AttemptToUpgradeUI.Dispatch(_view);
}

void StationEntityInfoMediator::GoldButtonClickedListener() {
    // Hidden before the signal goes out: should a listener answer during the dispatch with
    // UI_ShowGoldPanel, the button stays shown instead of being hidden again.
    _view->DisableGoldButton();
    _earnableSignals->UI_GoldButtonClicked.Dispatch(_view);
}

void StationEntityInfoMediator::UpgradeButtonClickedListener() {
    _upgradeableSignals->UpgradeButtonClicked.Dispatch(_view);
}

void StationEntityInfoMediator::AutomateButtonClickedListener() {
    _entityInfoUISignals->StationAutomateButtonClicked.Dispatch(_view);
}

void StationEntityInfoMediator::UpdateTickUIListener(const std::shared_ptr<IEntityInfoUIBase>& element,
                                                     const std::shared_ptr<EarnableTickProgressContainer>& container) {
    // The address check comes first, so ticks of other panels end here without touching the view.
    if (!IsOwn(element.get()) || !container) {
        return;
    }
    _view->SetProgressText(EarnableTickDisplay::SecondsLeft(*container));
    _view->SetProgressFillAmount(EarnableTickDisplay::Fill(*container));
}

void StationEntityInfoMediator::ShowGoldPanelListener(const std::shared_ptr<IEntityInfoUIBase>& element) {
    if (IsOwn(element.get())) {
        _view->EnableGoldButton();
    }
}

void StationEntityInfoMediator::UpdateUpgradeUIListener(const std::shared_ptr<IUpgradeableInfoUIComponent>& component,
                                                        const std::shared_ptr<UpgradeDataContainer>& container) {
    if (IsOwn(component.get())) {
        _view->UpdateUpgradeableUI(container);
    }
}

void StationEntityInfoMediator::UpgradedListener(const std::shared_ptr<IUpgradeableInfoUIComponent>& component,
                                                 std::int32_t level) {
    if (IsOwn(component.get())) {
        _view->SetLevel(level);
    }
}

}  // namespace quarry
