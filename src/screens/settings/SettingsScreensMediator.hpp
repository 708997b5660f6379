#pragma once

#include <memory>

#include "framework/screen/ScreenSignals.hpp"
#include "model/signals/UISignals.hpp"
#include "screens/settings/SettingsScreensView.hpp"
#include "screens/settings/SettingsToggleState.hpp"
#include "toolkit/Mediator.hpp"

namespace quarry {

/// The settings screen: a toggle's press flips it for the run; close clears the screen's layer, then tells the
/// UI; support and inbox do nothing yet.
class SettingsScreensMediator final : public toolkit::Mediator {
public:
    void Inject(toolkit::Injector& injector) override;
    /// Order: the five handlers, then the toggles as the run left them.
    void OnRegister() override;

private:
    void OnMusicClicked();
    void OnSoundClicked();
    void OnCloseClicked();
    void OnSupportClicked() {}
    void OnInboxClicked() {}

    std::shared_ptr<SettingsScreensView> _view;
    std::shared_ptr<UISignals> _uiSignals;
    std::shared_ptr<ScreenSignals> _screenSignals;
    std::shared_ptr<SettingsToggleState> _toggleState;
};

}  // namespace quarry
