#include "screens/ScreensComponents.hpp"

#include "engine/resources/ComponentRegistry.hpp"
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
#include "screens/tutorial/TutorialMaskCover.hpp"
#include "screens/tutorial/TutorialScreensView.hpp"
#include "screens/tutorial/TypeWriter.hpp"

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
    registry.Register<TutorialScreensView>("TutorialScreensView");
    registry.Register<TypeWriter>("TypeWriter");
    registry.Register<TutorialMaskCover>("TutorialMaskCover");
}

}  // namespace quarry
