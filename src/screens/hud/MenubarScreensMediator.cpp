/*
 * Connects the menu bar view to the game's models and signals. Clicks become a buy request or an
 * opened screen, while gold changes, level starts and purchases all lead back to RefreshPrice,
 * which decides whether the buy button is usable. The next-mine button follows a separate path: a
 * completed gate shows it, and the level's completion or claim hides it.
 */
#include "screens/hud/MenubarScreensMediator.hpp"

#include "gameplay/agents/CalculateAgentCostFunction.hpp"
#include "gameplay/agents/GetAvailableSlotFunction.hpp"
#include "gameplay/mining/CheckMiningCompleteChestRewardFunction.hpp"
#include "model/ModelFwd.hpp"
#include "model/config/MiningCompleteChestReward.hpp"
#include "model/grid/Node.hpp"
#include "model/lists/MiningDataContainer.hpp"
#include "model/runtime/GateRuntimeVO.hpp"
#include "model/utils/LogUtils.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

namespace {

// The price, the level text and the buy request all use this one value, so the level shown is the
// level charged for.
constexpr std::int32_t kBoughtAgentLevel = 1;

}  // namespace

void MenubarScreensMediator::Inject(toolkit::Injector& injector) {
    Mediator::Inject(injector);
    injector.Get(_view);
    injector.Get(_uiSignals);
    injector.Get(_levelSignals);
    injector.Get(_playerSignals);
    injector.Get(_entityInfoUISignals);
    injector.Get(_playerModel);
    injector.Get(_screenModel);
    injector.Get(_gateListModel);
    injector.Get(_functionBinder);
}

void MenubarScreensMediator::OnRegister() {
    Mediator::OnRegister();
    Listen(_view->OnBuyAgentClicked, &MenubarScreensMediator::OnBuyAgentClicked);
    Listen(_view->OnSpinWheelClicked, &MenubarScreensMediator::OnSpinWheelClicked);
    Listen(_view->OnNextMineClicked, &MenubarScreensMediator::OnNextMineClicked);
    _view->InitUI();
    _view->SetAgentLevelText(kBoughtAgentLevel);
    // The gold signal reports only changes, so the first price and button state are worked out
    // here from the model's total.
    RefreshPrice(_playerModel->GetSoftCurrency());
    Listen(_entityInfoUISignals->MiningCompleted, &MenubarScreensMediator::OnMiningCompleted);
    Listen(_levelSignals->Start, &MenubarScreensMediator::OnLevelStart);
    Listen(_levelSignals->LevelCompleteClaimButtonClicked, &MenubarScreensMediator::HideNextMineButton);
    // The level-end chest is open once the level completes; the gate of the pop-up is gone from the lists.
    Listen(_levelSignals->Completed, &MenubarScreensMediator::HideNextMineButton);
    Listen(_playerSignals->SoftCurrencyChanged, &MenubarScreensMediator::OnSoftCurrencyChanged);
    // The gate may have been mined out before this mediator began listening, so the button's first
    // state comes from the gate itself. Without a gate the button is hidden.
    const std::shared_ptr<GateRuntimeVO> gate = _gateListModel->GetCurrentLevelGate();
    _view->SetVisibilityOfNextMineButton(gate && gate->HasMiningCompleted());
}

void MenubarScreensMediator::OnRemove() {
    // The panel link belongs to the view and was not made through Listen, so it is released
    // separately.
    _view->RemoveListeners();
    Mediator::OnRemove();
}

void MenubarScreensMediator::RefreshPrice(double gold) {
    const double price = _functionBinder->Run<double, CalculateAgentCostFunction>(kBoughtAgentLevel);
    // Gold equal to the price is enough: 50 gold against a price of 50 passes the first test, and
    // then a free slot decides. With 49 gold the slot lookup is not run at all.
    const bool canBuy =
        gold >= price && _functionBinder->Run<std::shared_ptr<Node>, GetAvailableSlotFunction>() != nullptr;
    _view->SetAgentCostText(price, canBuy);
}

void MenubarScreensMediator::OnBuyAgentClicked() {
    _uiSignals->BuyAgent.Dispatch(kBoughtAgentLevel);
    // The purchase takes the gold before it asks for the bubble, so a refresh driven by the gold
    // change alone could still count the slot as free. This one runs after the dispatch returns.
    RefreshPrice(_playerModel->GetSoftCurrency());
}

void MenubarScreensMediator::OnSpinWheelClicked() {
    _screenModel->OpenScreen<SpinWheelScreensView>(kSpinWheelLayer, false);
}

void MenubarScreensMediator::OnNextMineClicked() {
    const std::shared_ptr<GateRuntimeVO> gate = _gateListModel->GetCurrentLevelGate();
    if (!gate) {
        LogUtils::LogError(*this, "no gate in the current level; no next-mine pop-up");
        return;
    }
    std::shared_ptr<MiningCompleteChestReward> reward =
        _functionBinder->Run<std::shared_ptr<MiningCompleteChestReward>, CheckMiningCompleteChestRewardFunction>(
            std::static_pointer_cast<IEntityRuntimeVO>(gate));
    // The reward is worked out anew for each click and handed over to the pop-up; this mediator
    // keeps no copy.
    _screenModel->OpenScreen<NextMinePopUpScreensView>(kNextMinePopUpLayer, false, std::move(reward));
}

void MenubarScreensMediator::OnMiningCompleted(const std::shared_ptr<MiningDataContainer>& container) {
    // The signal is not limited to gates, so the container and its assignee are checked before the
    // type is read. Other entities leave the button as it is.
    if (container && container->assigneeRuntimeVO && container->assigneeRuntimeVO->EntityType() == EntityType::Gate) {
        _view->SetVisibilityOfNextMineButton(true);
    }
}

void MenubarScreensMediator::OnLevelStart() {
    RefreshPrice(_playerModel->GetSoftCurrency());
}

void MenubarScreensMediator::HideNextMineButton() {
    _view->SetVisibilityOfNextMineButton(false);
}

void MenubarScreensMediator::OnSoftCurrencyChanged(double total, CurrencyChangeOperation /*cause*/) {
    // Uses the total carried by the signal, so the result does not depend on reading the model
    // again.
    RefreshPrice(total);
}

}  // namespace quarry
