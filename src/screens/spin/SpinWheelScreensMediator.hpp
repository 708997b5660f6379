#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector3.hpp"
#include "toolkit/Mediator.hpp"

namespace engine {
class IWallClock;
}  // namespace engine

namespace quarry {

class IPlayerModel;
class ISpinWheelListModel;
class ScreenSignals;
class SpinWheelScreensView;
class UISignals;

/// The spin wheel: the free-spin press goes to the free-spin command, the drawn gift turns the wheel, the landed
/// gift goes to the gift command and the back button closes the screen.
/// Order: a gift drawn and not yet given when the screen leaves (a close-all, another screen on its layer) is given
/// then, once; `UISignals.SpinWheelScreenClosed` goes out once, from the back button or else when the screen leaves.
class SpinWheelScreensMediator final : public toolkit::Mediator {
public:
    /// The layer the wheel opens on.
    static constexpr int kSpinWheelLayer = 5;

    void Inject(toolkit::Injector& injector) override;
    void OnRegister() override;
    void OnRemove() override;

protected:
    void OnDestroy() override;

private:
    void OnFreeSpinClicked();
    void OnBackToGameClicked();
    void OnGiftSelected(std::string giftId, engine::Vector3 position);
    void OnStartWheelSpinning(std::string giftId);
    void Leave();
    [[nodiscard]] int Layer() const;

    std::shared_ptr<SpinWheelScreensView> _view;
    std::shared_ptr<ISpinWheelListModel> _spinWheelListModel;
    std::shared_ptr<IPlayerModel> _playerModel;
    std::shared_ptr<ScreenSignals> _screenSignals;
    std::shared_ptr<UISignals> _uiSignals;
    std::shared_ptr<engine::IWallClock> _wallClock;
    /// The gift of the running spin until it is given.
    std::string _pendingGiftId;
    bool _hasOpened = false;
    bool _hasSentClosed = false;
};

}  // namespace quarry
