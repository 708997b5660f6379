/*
 * Grants a chest's contents and then presents them one page at a time. On the first registration
 * all rewards are dispatched to the player signals at once; only afterwards does the presentation
 * run through income, elixir and cards to the summary. Each step either shows its page and passes
 * the next step as a continuation, or falls straight through when it has nothing to show.
 * `_shownGold` and `_cardRewardIndex` carry state between steps, and the closed signal is sent at
 * most once whichever way the screen goes.
 */
#include "screens/chest/ChestOpeningScreensMediator.hpp"

#include "engine/scene/GameObject.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"
#include "framework/screen/ScreenSignals.hpp"
#include "gameplay/earning/GetEarningPerSecondFunction.hpp"
#include "model/config/CardConfigVO.hpp"
#include "model/config/LevelCompleteCardReward.hpp"
#include "model/config/LevelCompleteIncomeReward.hpp"
#include "model/config/MiningCompleteChestReward.hpp"
#include "model/enums/CurrencyChangeOperation.hpp"
#include "model/enums/CurrencyType.hpp"
#include "model/lookup/ICardListModel.hpp"
#include "model/signals/AnalyticsSignals.hpp"
#include "model/signals/PlayerSignals.hpp"
#include "model/signals/UISignals.hpp"
#include "screens/chest/ChestOpeningScreensView.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {
namespace {

// Also serves as the null check for `incomeReward`, so code behind it may dereference that
// pointer.
[[nodiscard]] bool HasIncome(const MiningCompleteChestReward& reward) {
    return reward.incomeReward && reward.incomeReward->incomeSeconds != 0.0;
}

[[nodiscard]] const std::vector<CardReward>* CardRowsOf(const MiningCompleteChestReward& reward) {
    return reward.cardReward ? &reward.cardReward->rewards : nullptr;
}

}  // namespace

void ChestOpeningScreensMediator::Inject(toolkit::Injector& injector) {
    Mediator::Inject(injector);
    injector.Get(_view);
    injector.Get(_cardListModel);
    injector.Get(_functionBinder);
    injector.Get(_playerSignals);
    injector.Get(_screenSignals);
    injector.Get(_uiSignals);
    injector.Get(_analyticsSignals);
}

void ChestOpeningScreensMediator::OnRegister() {
    Mediator::OnRegister();
    Listen(_view->ClaimButtonClicked, &ChestOpeningScreensMediator::ClaimButtonClickedListener);
    if (_hasOpened) {
        return;
    }
    _hasOpened = true;
    _view->InitUI();
    // Comes before the presentation because it computes `_shownGold`, which the income page
    // displays. It also means that leaving the screen early does not cost the player any reward.
    AddRewardsToUserData();
    _cardRewardIndex = 0;
    ShowIncomeReward();
    _uiSignals->ChestOpeningScreenOpened.Dispatch();
}

void ChestOpeningScreensMediator::OnRemove() {
    Mediator::OnRemove();
    if (_view && _view->GetGameObject().IsMarkedForDestruction()) {
        SendClosedOnce();
    }
}

void ChestOpeningScreensMediator::OnDestroy() {
    Mediator::OnDestroy();
    SendClosedOnce();
}

void ChestOpeningScreensMediator::ClaimButtonClickedListener() {
    // Clearing the layer may already take the screen away and send the closed signal through
    // OnRemove or OnDestroy; the flag in SendClosedOnce then makes the next call do nothing.
    _screenSignals->ClearLayerPanel.Dispatch(Layer());
    SendClosedOnce();
}

void ChestOpeningScreensMediator::AddRewardsToUserData() {
    const auto& reward = Reward();
    if (!reward) {
        return;
    }
    ReportChest();
    if (HasIncome(*reward)) {
        _shownGold = ComputeShownGold();
        // Gold from a gate chest is shown but not added here: with 300 computed, a station chest
        // adds 300 and a gate chest adds nothing. The income page appears in both cases, since it
        // depends on the income seconds and not on this test.
        if (reward->chestSource != EntityType::Gate && _shownGold > 0.0) {
            _playerSignals->AddSoftCurrency.Dispatch(_shownGold, CurrencyChangeOperation::ChestOpening,
                                                     std::make_shared<engine::Object>());
        }
    }
    if (reward->elixirReward != 0) {
        _playerSignals->AddElixirCurrency.Dispatch(static_cast<double>(reward->elixirReward),
                                                   CurrencyChangeOperation::ChestOpening,
                                                   std::make_shared<engine::Object>());
    }
    if (const auto* rows = CardRowsOf(*reward)) {
        for (const CardReward& row : *rows) {
            // Rows without a card configuration are skipped here and in ShowChestReward alike, so
            // what is shown matches what is granted.
            if (auto card = _cardListModel->GetCardConfigVO(row)) {
                _playerSignals->AddCards.Dispatch(std::move(card), row.amount);
            }
        }
    }
}

// The caller must have checked that the reward is not null. Chests from sources other than a
// station or a gate are not reported.
void ChestOpeningScreensMediator::ReportChest() const {
    const auto& reward = Reward();
    if (reward->chestSource == EntityType::Station) {
        _analyticsSignals->PlayerCurrencyChangedRouter.Dispatch(0.0, CurrencyChangeOperation::StationUnlocked,
                                                                CurrencyType::Chest, reward);
    } else if (reward->chestSource == EntityType::Gate) {
        _analyticsSignals->PlayerCurrencyChangedRouter.Dispatch(0.0, CurrencyChangeOperation::GateMined,
                                                                CurrencyType::Chest, reward);
    }
}

// Requires a reward that passed HasIncome. A gate chest without a stored amount is computed from
// the current earnings like any other chest.
double ChestOpeningScreensMediator::ComputeShownGold() const {
    const auto& reward = Reward();
    // The level's claim has reset the level by now: its gold was computed while the level stood.
    if (reward->chestSource == EntityType::Gate && reward->claimedGold) {
        return *reward->claimedGold;
    }
    return _functionBinder->Run<double, GetEarningPerSecondFunction>(reward->incomeReward->incomeSeconds);
}

// Entry to the chain of pages. A chest holding only cards passes through here and ShowElixirReward
// without a page and starts with its first card.
void ChestOpeningScreensMediator::ShowIncomeReward() {
    const auto& reward = Reward();
    if (reward && HasIncome(*reward)) {
        _view->ShowIncomeReward(_shownGold, Then(&ChestOpeningScreensMediator::ShowElixirReward));
        return;
    }
    ShowElixirReward();
}

void ChestOpeningScreensMediator::ShowElixirReward() {
    const auto& reward = Reward();
    if (reward && reward->elixirReward != 0) {
        _view->ShowElixirReward(static_cast<double>(reward->elixirReward),
                                Then(&ChestOpeningScreensMediator::ShowChestReward));
        return;
    }
    ShowChestReward();
}

void ChestOpeningScreensMediator::ShowChestReward() {
    const auto& reward = Reward();
    const auto* rows = reward ? CardRowsOf(*reward) : nullptr;
    while (rows && _cardRewardIndex < rows->size()) {
        // The index moves on before the page is shown, so the continuation resumes at the next
        // row. With three rows of which the second has no configuration, the first call shows row
        // 0, the second skips row 1 and shows row 2, and the third finds index 3 and shows the
        // summary.
        const CardReward& row = (*rows)[_cardRewardIndex++];
        if (auto card = _cardListModel->GetCardConfigVO(row)) {
            _view->ShowCardReward(card, row.amount, Then(&ChestOpeningScreensMediator::ShowChestReward));
            return;
        }
    }
    _view->ShowAllRewards();
}

std::function<void()> ChestOpeningScreensMediator::Then(void (ChestOpeningScreensMediator::*step)()) {
    // Weak: the view keeps the continuation and this mediator keeps the view.
    return [weak = weak_from_this(), this, step] {
        // The lock both tests that the mediator still exists and keeps it alive while the step
        // runs, which is what makes the bare `this` valid to use. Once the mediator is gone the
        // continuation does nothing.
        if (const auto alive = weak.lock()) {
            (this->*step)();
        }
    };
}

const std::shared_ptr<MiningCompleteChestReward>& ChestOpeningScreensMediator::Reward() const {
    return _view->Reward();
}

int ChestOpeningScreensMediator::Layer() const {
    return _view->vo() ? _view->vo()->LayerIndex() : kChestLayer;
}

// Does nothing unless the screen has opened, so a closed signal is never sent for a screen that
// was not set up. The flag is set before the dispatch, so a listener that causes the screen's
// removal cannot trigger a second signal.
void ChestOpeningScreensMediator::SendClosedOnce() {
    if (_hasSentClosed || !_hasOpened || !_uiSignals) {
        return;
    }
    _hasSentClosed = true;
    _uiSignals->ChestOpeningScreenClosed.Dispatch();
}

}  // namespace quarry
