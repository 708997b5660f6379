#pragma once

#include <memory>

#include "framework/command/IMVCCommandBinder.hpp"
#include "framework/screen/IScreenModel.hpp"
#include "framework/screen/ScreenSignals.hpp"
#include "model/signals/LevelSignals.hpp"
#include "screens/nextmine/NextMinePopUpScreensView.hpp"
#include "toolkit/Mediator.hpp"

namespace quarry {

/// The next-mine pop-up: the claim replaces it by the level-end chest and completes the level; the close button
/// only closes it. Either press closes it once; a press after that does nothing.
class NextMinePopUpScreensMediator final : public toolkit::Mediator {
public:
    /// The layer of the tutorial's overlay, which the pop-up closes.
    static constexpr int kTutorialLayer = 10;

    void Inject(toolkit::Injector& injector) override;
    /// Order: the handlers, `InitUI`, then the tutorial's layer cleared when its screen is open.
    void OnRegister() override;

private:
    /// Order: the pop-up's layer cleared; with a chest: the watcher, the chest screen on that layer, the claim's
    /// command (it stops and completes the level). Without a chest screen to wait for, the claim signal follows
    /// at once.
    void OnClaimButtonClicked();
    void OnCloseButtonClicked();
    /// False, after the first press that closed the pop-up.
    [[nodiscard]] bool Close();

    std::shared_ptr<NextMinePopUpScreensView> _view;
    std::shared_ptr<IScreenModel> _screenModel;
    std::shared_ptr<ScreenSignals> _screenSignals;
    std::shared_ptr<LevelSignals> _levelSignals;
    std::shared_ptr<IMVCCommandBinder> _commandBinder;
    bool hasClosed = false;
};

}  // namespace quarry
