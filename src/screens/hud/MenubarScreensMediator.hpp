#pragma once

#include <memory>

#include "framework/function/IMVCFunctionBinder.hpp"
#include "framework/screen/IScreenModel.hpp"
#include "model/enums/CurrencyChangeOperation.hpp"
#include "model/lists/IGateListModel.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/signals/EntityInfoUISignals.hpp"
#include "model/signals/LevelSignals.hpp"
#include "model/signals/PlayerSignals.hpp"
#include "model/signals/UISignals.hpp"
#include "screens/hud/MenubarScreensView.hpp"
#include "toolkit/Mediator.hpp"

namespace quarry {

/// Keeps the buy-miner panel's price and state in step with the gold, buys level-1 miners, opens the spin wheel,
/// and shows the next-mine button from the gate's completion until the level ends.
class MenubarScreensMediator final : public toolkit::Mediator {
public:
    static constexpr int kSpinWheelLayer = 5;
    static constexpr int kNextMinePopUpLayer = 2;

    void Inject(toolkit::Injector& injector) override;
    /// Order: the view's handlers, `InitUI`, level 1, the price, the listeners, then the next-mine button.
    void OnRegister() override;
    void OnRemove() override;

private:
    void RefreshPrice(double gold);
    void OnBuyAgentClicked();
    void OnSpinWheelClicked();
    /// With no gate in the level: one error line, and no pop-up.
    void OnNextMineClicked();
    void OnMiningCompleted(const std::shared_ptr<MiningDataContainer>& container);
    void OnLevelStart();
    void HideNextMineButton();
    void OnSoftCurrencyChanged(double total, CurrencyChangeOperation cause);

    std::shared_ptr<MenubarScreensView> _view;
    std::shared_ptr<UISignals> _uiSignals;
    std::shared_ptr<LevelSignals> _levelSignals;
    std::shared_ptr<PlayerSignals> _playerSignals;
    std::shared_ptr<EntityInfoUISignals> _entityInfoUISignals;
    std::shared_ptr<IPlayerModel> _playerModel;
    std::shared_ptr<IScreenModel> _screenModel;
    std::shared_ptr<IGateListModel> _gateListModel;
    std::shared_ptr<IMVCFunctionBinder> _functionBinder;
};

}  // namespace quarry
