/*
 * Answers the two presses of the next-mine pop-up. Both go through Close(), whose flag lets the
 * first one clear the pop-up's layer and turns later ones away. A claim that gets through then
 * runs the claim command with the chest reward; if the screen model knows a key for the chest
 * screen, that screen is opened first with a watcher on the signals, otherwise the claim signal is
 * dispatched here.
 */
#include "screens/nextmine/NextMinePopUpScreensMediator.hpp"

#include "gameplay/level/ClaimLevelEndChestCommand.hpp"
#include "model/ModelFwd.hpp"
#include "model/utils/LogUtils.hpp"
#include "screens/nextmine/ChestClosedWatcher.hpp"
#include "toolkit/Injector.hpp"
#include "toolkit/TypeKey.hpp"

namespace quarry {

namespace {

constexpr std::string_view kTutorialKey = "Tutorial";

}  // namespace

void NextMinePopUpScreensMediator::Inject(toolkit::Injector& injector) {
    Mediator::Inject(injector);
    injector.Get(_view);
    injector.Get(_screenModel);
    injector.Get(_screenSignals);
    injector.Get(_levelSignals);
    injector.Get(_commandBinder);
}

void NextMinePopUpScreensMediator::OnRegister() {
    Mediator::OnRegister();
    Listen(_view->OnClaimButtonClicked, &NextMinePopUpScreensMediator::OnClaimButtonClicked);
    Listen(_view->OnCloseButtonClicked, &NextMinePopUpScreensMediator::OnCloseButtonClicked);
    _view->InitUI();
    if (_screenModel->HasScreenOpened(kTutorialKey)) {
        _screenSignals->ClearLayerPanel.Dispatch(kTutorialLayer);
    }
}

bool NextMinePopUpScreensMediator::Close() {
    if (hasClosed) {
        return false;
    }
    // Set before the dispatch, so a press that arrives while the layer is being cleared is already
    // refused.
    hasClosed = true;
    _screenSignals->ClearLayerPanel.Dispatch(_view->Layer());
    return true;
}

void NextMinePopUpScreensMediator::OnClaimButtonClicked() {
    const int layer = _view->Layer();
    // Kept here: the view may be freed by the layer's clearing.
    const std::shared_ptr<MiningCompleteChestReward> reward = _view->Reward();
    // Close() stands first in the test, so a claim with an empty reward still closes the pop-up
    // and only then stops.
    if (!Close() || !reward) {
        return;
    }
    const bool hasChestScreen =
        _screenModel->GetScreenKeyWithType(toolkit::TypeKey::Of<ChestOpeningScreensView>()).has_value();
    if (hasChestScreen) {
        // The watcher gets its signals before the chest screen is opened.
        ChestClosedWatcher::Start(_screenSignals, _levelSignals);
        _screenModel->OpenScreen<ChestOpeningScreensView>(layer, false, reward);
    }
    _commandBinder->RunCommand<ClaimLevelEndChestCommand>(reward);
    if (!hasChestScreen) {
        LogUtils::LogWarning(*this, "no chest screen to wait for; the next mine follows the claim at once");
        _levelSignals->LevelCompleteClaimButtonClicked.Dispatch();
    }
}

void NextMinePopUpScreensMediator::OnCloseButtonClicked() {
    static_cast<void>(Close());
}

}  // namespace quarry
