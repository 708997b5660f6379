#include "screens/ScreensComponents.hpp"

#include "engine/resources/ComponentRegistry.hpp"
#include "screens/coinfly/CollectCoinAnimationScreensView.hpp"
#include "screens/coinfly/RewardCurrencyAnimationPoolableItem.hpp"
#include "screens/common/CanvasBlockerScreensView.hpp"
#include "screens/hud/AgeTagUI.hpp"
#include "screens/hud/CreateAgentPanel.hpp"
#include "screens/hud/DiamondCurrencyPanel.hpp"
#include "screens/hud/ElixirCurrencyPanel.hpp"
#include "screens/hud/MenubarScreensView.hpp"
#include "screens/hud/SoftCurrencyPanel.hpp"
#include "screens/hud/TopBarScreensView.hpp"
#include "screens/nextmine/NextMinePopUpScreensView.hpp"
#include "screens/settings/SettingsScreensView.hpp"

namespace quarry {

void ScreensComponents::Register(engine::ComponentRegistry& registry) {
    registry.Register<TopBarScreensView>("TopBarScreensView");
    registry.Register<SoftCurrencyPanel>("SoftCurrencyPanel");
    registry.Register<ElixirCurrencyPanel>("ElixirCurrencyPanel");
    registry.Register<DiamondCurrencyPanel>("DiamondCurrencyPanel");
    registry.Register<AgeTagUI>("AgeTagUI");
    registry.Register<MenubarScreensView>("MenubarScreensView");
    registry.Register<CreateAgentPanel>("CreateAgentPanel");
    registry.Register<NextMinePopUpScreensView>("NextMinePopUpScreensView");
    registry.Register<SettingsScreensView>("SettingsScreensView");
    registry.Register<CanvasBlockerScreensView>("CanvasBlockerScreensView");
    registry.Register<CollectCoinAnimationScreensView>("CollectCoinAnimationScreensView");
    registry.Register<RewardCurrencyAnimationPoolableItem>("RewardCurrencyAnimationPoolableItem");
}

}  // namespace quarry
