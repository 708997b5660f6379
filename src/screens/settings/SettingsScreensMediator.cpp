/*
 * Keeps the settings screen and the shared toggle state in step. The state is the source: a press
 * flips the flag there, and the view is then told the new value and keeps no flag of its own.
 * Since the state lives outside the mediator, a screen opened later starts from the flags left by
 * the earlier one.
 */
#include "screens/settings/SettingsScreensMediator.hpp"

#include "screens/settings/OpenSettingsScreenCommand.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void SettingsScreensMediator::Inject(toolkit::Injector& injector) {
    Mediator::Inject(injector);
    injector.Get(_view);
    injector.Get(_uiSignals);
    injector.Get(_screenSignals);
    injector.Get(_toggleState);
}

void SettingsScreensMediator::OnRegister() {
    Mediator::OnRegister();
    Listen(_view->OnBtnMusicClicked, &SettingsScreensMediator::OnMusicClicked);
    Listen(_view->OnBtnSoundClicked, &SettingsScreensMediator::OnSoundClicked);
    Listen(_view->OnBtnCloseClicked, &SettingsScreensMediator::OnCloseClicked);
    Listen(_view->OnBtnSupportClicked, &SettingsScreensMediator::OnSupportClicked);
    Listen(_view->OnBtnInboxClicked, &SettingsScreensMediator::OnInboxClicked);
    // Sound comes first, then music; both are plain bools, so swapped arguments would still
    // compile and show each toggle with the other's state.
    _view->Init(_toggleState->isSoundOn, _toggleState->isMusicOn);
}

void SettingsScreensMediator::OnMusicClicked() {
    // Flipped before the view is told: a press while music is on stores false and shows the off
    // sprite.
    _toggleState->isMusicOn = !_toggleState->isMusicOn;
    _view->SetMusicToggle(_toggleState->isMusicOn);
}

void SettingsScreensMediator::OnSoundClicked() {
    _toggleState->isSoundOn = !_toggleState->isSoundOn;
    _view->SetSoundToggle(_toggleState->isSoundOn);
}

void SettingsScreensMediator::OnCloseClicked() {
    // The layer's clearing destroys the view at the frame's end, so the mediator still stands for the signal.
    const int layer = _view->vo() ? _view->vo()->LayerIndex() : OpenSettingsScreenCommand::kSettingsLayer;
    _screenSignals->ClearLayerPanel.Dispatch(layer);
    _uiSignals->CloseSettingsScreen.Dispatch();
}

}  // namespace quarry
