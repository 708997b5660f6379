/*
 * Answers signals about stations by finding the panel attached to a station, or the station behind
 * a panel, and then writing to that panel or dispatching a further signal. Both lookups go through
 * `_stationsView`, so it must be set before a handler that needs a panel runs. Income and fitting
 * cards are not kept here: they are asked of `_functionBinder` each time they are shown. A lookup
 * that finds nothing ends its handler quietly, except for an upgrade press, which logs an error.
 */
#include "world/panels/StationsInfoCanvasMediator.hpp"

#include <vector>

#include "engine/log/Log.hpp"
#include "gameplay/cards/GetStationEquippableCardListFunction.hpp"
#include "gameplay/earning/GetEarnableEarningFunction.hpp"
#include "gameplay/upgrades/GetUpgradeDataContainerFunction.hpp"
#include "model/ModelFwd.hpp"
#include "model/config/CardContainerType.hpp"
#include "model/lists/EarnableTickProgressContainer.hpp"

namespace quarry {

void StationsInfoCanvasMediator::Inject(toolkit::Injector& injector) {
    // The base goes first; `_entityInfoUISignals`, `_functionBinder` and `_entityInfoCanvasView`,
    // used below, are inherited and not fetched here.
    AssigneeEntityInfoCanvasMediator::Inject(injector);
    injector.Get(_earnableSignals);
    injector.Get(_upgradeableSignals);
    injector.Get(_screenModel);
    injector.Get(_stationSignals);
    injector.Get(_cardSignals);
}

void StationsInfoCanvasMediator::OnRegister() {
    AssigneeEntityInfoCanvasMediator::OnRegister();
    // Narrows the base's canvas view to the stations' type, which has the panel calls used here.
    // With another type of view the method stops, and none of the signals below is listened to.
    _stationsView = std::dynamic_pointer_cast<StationsInfoCanvasView>(_entityInfoCanvasView);
    if (!_stationsView) {
        return;
    }
    Listen(_entityInfoUISignals->EarnableTick, &StationsInfoCanvasMediator::EarnableTickListener);
    Listen(_entityInfoUISignals->EarnableTickCompleted, &StationsInfoCanvasMediator::EarnableTickCompletedListener);
    Listen(_entityInfoUISignals->StationAutomateButtonClicked,
           &StationsInfoCanvasMediator::StationAutomateButtonClickedListener);
    Listen(_earnableSignals->UI_GoldButtonClicked, &StationsInfoCanvasMediator::GoldButtonClickedListener);
    Listen(_upgradeableSignals->AttemptToUpgradeUI, &StationsInfoCanvasMediator::AttemptToUpgradeUIListener);
    Listen(_upgradeableSignals->UpgradeButtonClicked, &StationsInfoCanvasMediator::UpgradeButtonClickedListener);
    Listen(_upgradeableSignals->Upgraded, &StationsInfoCanvasMediator::UpgradedListener);
    Listen(_stationSignals->AssignableCardEarned, &StationsInfoCanvasMediator::AssignableCardEarnedListener);
    Listen(_cardSignals->Assigned, &StationsInfoCanvasMediator::CardAssignedListener);
}

void StationsInfoCanvasMediator::AddEntityToCanvasListener(const std::shared_ptr<IEntityRuntimeVO>& runtimeVO) {
    const auto station = std::dynamic_pointer_cast<StationRuntimeVO>(runtimeVO);
    if (!station) {
        return;
    }
    // Attachment comes first, because `PanelOf` can find a panel only once the view has paired it
    // with the station.
    _entityInfoCanvasView->AddEntityUI(station);
    const auto panel = PanelOf(station);
    // Runs after the attachment, so it overrides what the panel's own setup has shown.
    // `MiningCompletedListener` later brings back the offer and the income.
    if (panel && !station->HasMiningCompleted()) {
        panel->DisableAllUI();
    }
    // Written for a station still being mined as well: `MiningCompletedListener` does not write
    // the income, so the text has to be in place before the panel opens.
    ShowIncome(station);
}

void StationsInfoCanvasMediator::MiningCompletedListener(const std::shared_ptr<MiningDataContainer>& container) {
    // A null container and an entity of another kind both end as a null station, and the
    // completion is then ignored.
    const auto station =
        container ? std::dynamic_pointer_cast<StationRuntimeVO>(container->assigneeRuntimeVO) : nullptr;
    if (!station) {
        return;
    }
    _stationsView->MiningCompleted(container);
    if (const auto panel = PanelOf(station)) {
        panel->ShowAutomateUI(HasEquippableCards(station));
    }
}

void StationsInfoCanvasMediator::EarnableTickListener(const std::shared_ptr<EarnableTickProgressContainer>& container) {
    const auto station =
        container ? std::dynamic_pointer_cast<StationRuntimeVO>(container->earnableEntityRuntimeVO) : nullptr;
    // `PanelOf` gives nothing for a null station, so a tick of another earnable kind, or of a
    // station without a panel, is not passed on. The signal carries the panel beside the
    // container, so a receiver can tell which panel the progress belongs to.
    if (const auto panel = PanelOf(station)) {
        _earnableSignals->UI_TickUpdate.Dispatch(panel, container);
    }
}

void StationsInfoCanvasMediator::EarnableTickCompletedListener(
    const std::shared_ptr<EarnableTickProgressContainer>& container) {
    const auto station =
        container ? std::dynamic_pointer_cast<StationRuntimeVO>(container->earnableEntityRuntimeVO) : nullptr;
    const auto panel = PanelOf(station);
    // A panel is found only for a non-null station, so testing `panel` first also covers the
    // `station->` call. An automated station gets no gold button, since its tick does not wait for
    // a press.
    if (panel && !station->Automated()) {
        _earnableSignals->UI_ShowGoldPanel.Dispatch(panel);
    }
}

void StationsInfoCanvasMediator::StationAutomateButtonClickedListener(
    const std::shared_ptr<StationEntityInfoUIView>& panel) {
    const auto station = StationOf(panel);
    if (!station) {
        return;
    }
    // The slot tells the screen which station the card is chosen for: the entity kind, the station
    // itself and its station type.
    auto slot = std::make_shared<CardContainerType>();
    slot->entityType = EntityType::Station;
    slot->runtimeVO = station;
    slot->stationType = station->StationType();
    _screenModel->OpenScreen<CardManagerScreensView>(kCardScreenLayer, false, slot);
}

void StationsInfoCanvasMediator::GoldButtonClickedListener(const std::shared_ptr<IEntityInfoUIBase>& element) {
    // The signal names a general panel element; one that is not a station panel, or that has no
    // station, neither pays nor starts a tick here.
    if (const auto station = StationOf(element)) {
        _earnableSignals->TickCompleted.Dispatch(station);
        _earnableSignals->TickStarted.Dispatch(station);
    }
}

void StationsInfoCanvasMediator::AttemptToUpgradeUIListener(
    const std::shared_ptr<IUpgradeableInfoUIComponent>& component) {
    if (const auto station = StationOf(component)) {
        // The cast goes up to the interface, so `Run` is given an `IUpgradeableRuntimeVO` and not
        // the station's own type.
        const auto offer = _functionBinder->Run<std::shared_ptr<UpgradeDataContainer>, GetUpgradeDataContainerFunction>(
            std::static_pointer_cast<IUpgradeableRuntimeVO>(station));
        // The answer goes to the component that asked, so only the sender has to redraw its offer.
        _upgradeableSignals->UpdateUI.Dispatch(component, offer);
    }
}

void StationsInfoCanvasMediator::UpgradeButtonClickedListener(
    const std::shared_ptr<IUpgradeableInfoUIComponent>& component) {
    // The cast stands apart from the station lookup to tell two cases apart: a component of
    // another kind is ignored, while a station panel without a station is reported below.
    const auto panel = std::dynamic_pointer_cast<StationEntityInfoUIView>(component);
    if (!panel) {
        return;
    }
    if (const auto station = StationOf(panel)) {
        // Only asks for the upgrade and leaves the panel as it is; the new level and income are
        // shown by `UpgradedListener` when `Upgraded` arrives.
        _upgradeableSignals->AttemptToUpgrade.Dispatch(station);
        return;
    }
    // The panel's object is the sender, so the line names the panel it came from.
    engine::Log::Error(panel->GetGameObject().GetName(), "UPGRADE_STATION - Station RuntimeVO not found!");
}

void StationsInfoCanvasMediator::UpgradedListener(const std::shared_ptr<IUpgradeableRuntimeVO>& upgradeable) {
    const auto station = std::dynamic_pointer_cast<StationRuntimeVO>(upgradeable);
    // An upgradeable of another kind casts to null and so finds no panel, which also makes
    // `station` non-null inside the block.
    if (const auto panel = PanelOf(station)) {
        _upgradeableSignals->EntityUpgraded_UI.Dispatch(panel, station->EntityLevel());
        // The earning is asked for again, as the figure on the panel dates from before the
        // upgrade.
        ShowIncome(station);
    }
}

void StationsInfoCanvasMediator::AssignableCardEarnedListener(const std::shared_ptr<StationRuntimeVO>& station,
                                                              const std::shared_ptr<PlayerCardData>& /*card*/) {
    if (const auto panel = PanelOf(station)) {
        // Both conditions must hold: with two fitting cards but a card id already set on the
        // station, the result is true && false, and the button is hidden.
        panel->ShowAutomateUI(HasEquippableCards(station) && station->CardConfigId().empty());
    }
}

void StationsInfoCanvasMediator::CardAssignedListener(const std::shared_ptr<ICardAssignableRuntimeVO>& assignable,
                                                      const std::string& /*cardId*/) {
    if (const auto panel = PanelOf(std::dynamic_pointer_cast<StationRuntimeVO>(assignable))) {
        // With a card assigned, the two manual controls go together: a gold button left from a
        // finished tick and the offer to automate. The flag is a plain false, so other cards that
        // would still fit do not bring the button back here.
        panel->DisableGoldButton();
        panel->ShowAutomateUI(false);
    }
}

std::shared_ptr<StationEntityInfoUIView> StationsInfoCanvasMediator::PanelOf(
    const std::shared_ptr<StationRuntimeVO>& station) const {
    // The null check lets callers pass the result of a failed cast straight in.
    return station ? _stationsView->GetEntityUIPrefab(station) : nullptr;
}

bool StationsInfoCanvasMediator::HasEquippableCards(const std::shared_ptr<StationRuntimeVO>& station) const {
    // Only whether the list is empty matters; the list is built anew on each call, so a card
    // gained or used since the last one counts.
    return !_functionBinder
                ->Run<std::vector<std::shared_ptr<CardConfigVO>>, GetStationEquippableCardListFunction>(station)
                .empty();
}

void StationsInfoCanvasMediator::ShowIncome(const std::shared_ptr<StationRuntimeVO>& station) {
    // Asks for the earning through the `IEarnableEntityRuntimeVO` interface; the view then looks
    // the panel up itself, so a station without one shows nothing.
    const double earning = _functionBinder->Run<double, GetEarnableEarningFunction>(
        std::static_pointer_cast<IEarnableEntityRuntimeVO>(station));
    _stationsView->UpdateEarningUI(station, earning);
}

}  // namespace quarry
