#pragma once

#include <memory>

#include "model/enums/CurrencyChangeOperation.hpp"
#include "model/lookup/ILevelListModel.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/signals/LevelSignals.hpp"
#include "model/signals/PlayerSignals.hpp"
#include "model/signals/UISignals.hpp"
#include "screens/hud/TopBarScreensView.hpp"
#include "toolkit/Mediator.hpp"

namespace quarry {

/// Keeps the top bar's totals and age tag in step with the player; hides the sub-top-bar while the spin wheel or
/// a chest is open; the settings button asks for the settings screen.
class TopBarScreensMediator final : public toolkit::Mediator {
public:
    void Inject(toolkit::Injector& injector) override;
    /// Order: the age tag, the listeners, then the three totals.
    void OnRegister() override;

private:
    /// With no current level scene: one error line, and the tag stays as it is.
    void InitAgeTag();
    void OnSettingsClicked();
    void OnSoftCurrencyChanged(double total, CurrencyChangeOperation cause);
    void OnElixirCurrencyChanged(double total, CurrencyChangeOperation cause);
    void OnDiamondCurrencyChanged(double total, CurrencyChangeOperation cause);
    void HideSubTopBar();
    void ShowSubTopBar();

    std::shared_ptr<TopBarScreensView> _view;
    std::shared_ptr<IPlayerModel> _playerModel;
    std::shared_ptr<ILevelListModel> _levelListModel;
    std::shared_ptr<PlayerSignals> _playerSignals;
    std::shared_ptr<UISignals> _uiSignals;
    std::shared_ptr<LevelSignals> _levelSignals;
};

}  // namespace quarry
