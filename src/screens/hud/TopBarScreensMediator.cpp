/*
 * Feeds the top bar view from the player and level models, first with a direct read and then
 * through change signals. Currency totals go straight to their setters, the age tag is rebuilt
 * from the model at each level start, and screen signals hide or show the sub-top-bar. The
 * settings click travels the other way, out through the UI signals.
 */
#include "screens/hud/TopBarScreensMediator.hpp"

#include "model/config/LevelSceneVO.hpp"
#include "model/utils/LogUtils.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void TopBarScreensMediator::Inject(toolkit::Injector& injector) {
    Mediator::Inject(injector);
    injector.Get(_view);
    injector.Get(_playerModel);
    injector.Get(_levelListModel);
    injector.Get(_playerSignals);
    injector.Get(_uiSignals);
    injector.Get(_levelSignals);
}

void TopBarScreensMediator::OnRegister() {
    Mediator::OnRegister();
    InitAgeTag();
    Listen(_view->OnSettingsClicked, &TopBarScreensMediator::OnSettingsClicked);
    Listen(_playerSignals->SoftCurrencyChanged, &TopBarScreensMediator::OnSoftCurrencyChanged);
    Listen(_playerSignals->ElixirCurrencyChanged, &TopBarScreensMediator::OnElixirCurrencyChanged);
    Listen(_playerSignals->DiamondCurrencyChanged, &TopBarScreensMediator::OnDiamondCurrencyChanged);
    // No count of open screens is kept: the latest signal decides, whichever screen sent it.
    Listen(_uiSignals->SpinWheelScreenOpened, &TopBarScreensMediator::HideSubTopBar);
    Listen(_uiSignals->ChestOpeningScreenOpened, &TopBarScreensMediator::HideSubTopBar);
    Listen(_uiSignals->SpinWheelScreenClosed, &TopBarScreensMediator::ShowSubTopBar);
    Listen(_uiSignals->ChestOpeningScreenClosed, &TopBarScreensMediator::ShowSubTopBar);
    // A level start also brings back a hidden sub-top-bar, because the view's Init ends by showing
    // it.
    Listen(_levelSignals->Start, &TopBarScreensMediator::InitAgeTag);
    // The change signals carry only later changes, so without these reads the panels would keep
    // their initial text until each currency first moved.
    _view->SetSoftCurrency(_playerModel->GetSoftCurrency());
    _view->SetElixirCurrency(_playerModel->GetElixirCurrency());
    _view->SetDiamondCurrency(_playerModel->GetDiamondCurrency());
}

void TopBarScreensMediator::InitAgeTag() {
    const std::shared_ptr<LevelSceneVO> scene = _levelListModel->GetCurrentLevelSceneVO();
    // Returning here also skips the view's Init, so the sub-top-bar's visibility stays unchanged
    // along with the tag.
    if (!scene) {
        LogUtils::LogError(*this, "no current level scene; the age tag keeps what it shows");
        return;
    }
    _view->Init(_playerModel->GetGameLevelIndex(), scene->ageType);
}

void TopBarScreensMediator::OnSettingsClicked() {
    _uiSignals->OpenSettingsScreen.Dispatch();
}

void TopBarScreensMediator::OnSoftCurrencyChanged(double total, CurrencyChangeOperation /*cause*/) {
    _view->SetSoftCurrency(total);
}

void TopBarScreensMediator::OnElixirCurrencyChanged(double total, CurrencyChangeOperation /*cause*/) {
    _view->SetElixirCurrency(total);
}

void TopBarScreensMediator::OnDiamondCurrencyChanged(double total, CurrencyChangeOperation /*cause*/) {
    _view->SetDiamondCurrency(total);
}

void TopBarScreensMediator::HideSubTopBar() {
    _view->SetVisibilityOfSubTopBar(false);
}

void TopBarScreensMediator::ShowSubTopBar() {
    _view->SetVisibilityOfSubTopBar(true);
}

}  // namespace quarry
