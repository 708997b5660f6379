/*
 * Carries events between the wheel view and the game's signals, and makes sure a started spin is
 * settled when the screen goes. OnStartWheelSpinning records the gift as pending, OnGiftSelected
 * clears it on landing, and Leave hands over whatever is still pending. The open and closed flags
 * keep one-time work from repeating when the mediator is registered or removed again.
 */
#include "screens/spin/SpinWheelScreensMediator.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/time/IWallClock.hpp"
#include "framework/screen/ScreenSignals.hpp"
#include "model/lookup/ISpinWheelListModel.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/signals/UISignals.hpp"
#include "screens/spin/SpinWheelScreensView.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void SpinWheelScreensMediator::Inject(toolkit::Injector& injector) {
    Mediator::Inject(injector);
    injector.Get(_view);
    injector.Get(_spinWheelListModel);
    injector.Get(_playerModel);
    injector.Get(_screenSignals);
    injector.Get(_uiSignals);
    injector.Get(_wallClock);
}

void SpinWheelScreensMediator::OnRegister() {
    Mediator::OnRegister();
    Listen(_view->OnFreeSpinClicked, &SpinWheelScreensMediator::OnFreeSpinClicked);
    Listen(_view->OnBackToGameClicked, &SpinWheelScreensMediator::OnBackToGameClicked);
    Listen(_view->OnGiftSelected, &SpinWheelScreensMediator::OnGiftSelected);
    Listen(_uiSignals->StartWheelSpinning, &SpinWheelScreensMediator::OnStartWheelSpinning);
    // A repeated registration only connects the listeners again; running Init twice would set a
    // turning wheel back to idle.
    if (_hasOpened) {
        return;
    }
    _hasOpened = true;
    _view->Init(_spinWheelListModel->GetSpinWheelConfigVOList(), _playerModel->HasFreeSpin(),
                _playerModel->GetNextSpinDateTime(), _wallClock);
    _uiSignals->SpinWheelScreenOpened.Dispatch();
}

void SpinWheelScreensMediator::OnRemove() {
    Mediator::OnRemove();
    // A removal without destruction keeps the pending gift and sends no closed signal.
    if (_view && _view->GetGameObject().IsMarkedForDestruction()) {
        Leave();
    }
}

void SpinWheelScreensMediator::OnDestroy() {
    Mediator::OnDestroy();
    Leave();
}

void SpinWheelScreensMediator::OnFreeSpinClicked() {
    _uiSignals->SpinWheelFreeSpinClicked.Dispatch();
}

void SpinWheelScreensMediator::OnBackToGameClicked() {
    _screenSignals->ClearLayerPanel.Dispatch(Layer());
    if (!_hasSentClosed) {
        // Set before dispatching, so a Leave set off by either signal cannot announce the close
        // twice.
        _hasSentClosed = true;
        _uiSignals->SpinWheelScreenClosed.Dispatch();
    }
}

void SpinWheelScreensMediator::OnGiftSelected(std::string giftId, engine::Vector3 position) {
    // Cleared first: if a listener closes the screen, Leave finds nothing left to give.
    _pendingGiftId.clear();
    _uiSignals->SpinWheelGiftSelected.Dispatch(std::move(giftId), position);
}

void SpinWheelScreensMediator::OnStartWheelSpinning(std::string giftId) {
    _pendingGiftId = giftId;
    _view->SetSpinState(_playerModel->HasFreeSpin(), _playerModel->GetNextSpinDateTime());
    _view->Spin(giftId);
}

void SpinWheelScreensMediator::Leave() {
    if (!_hasOpened || !_uiSignals) {
        return;
    }
    if (!_pendingGiftId.empty()) {
        // The spin was paid for when it started: a wheel taken away mid-turn still gives its gift.
        std::string giftId = std::move(_pendingGiftId);
        // A moved-from string has an unspecified value, so it is emptied explicitly for the next
        // Leave.
        _pendingGiftId.clear();
        _uiSignals->SpinWheelGiftSelected.Dispatch(std::move(giftId), _view->GiftPosition());
    }
    if (!_hasSentClosed) {
        _hasSentClosed = true;
        _uiSignals->SpinWheelScreenClosed.Dispatch();
    }
}

int SpinWheelScreensMediator::Layer() const {
    return _view->vo() ? _view->vo()->LayerIndex() : kSpinWheelLayer;
}

}  // namespace quarry
