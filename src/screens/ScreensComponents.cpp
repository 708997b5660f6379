/*
 * Ties the component classes of the screens to the string keys under which screen templates refer
 * to them. It is one flat list of calls on the registry passed in, with no condition and no state
 * kept here. A new screen component needs both its header above and a line in `Register`.
 */
#include "screens/ScreensComponents.hpp"

#include "engine/resources/ComponentRegistry.hpp"
#include "screens/cards/CardInfoUIElement.hpp"
#include "screens/cards/CardManagerPanelAnimator.hpp"
#include "screens/cards/CardManagerScreensView.hpp"
#include "screens/cards/ManagerUIItem.hpp"
#include "screens/chest/CardHolderAnimationEvent.hpp"
#include "screens/chest/ChestOpeningScreensView.hpp"
#include "screens/chest/ChestVFXAnimationEventEmitter.hpp"
#include "screens/chest/RewardedCardInfoUIElement.hpp"
#include "screens/coinfly/CollectCoinAnimationScreensView.hpp"
#include "screens/coinfly/RewardCurrencyAnimationPoolableItem.hpp"
#include "screens/common/CanvasBlockerScreensView.hpp"
#include "screens/common/UIOffsetter.hpp"
#include "screens/hud/AgeTagUI.hpp"
#include "screens/hud/CreateAgentPanel.hpp"
#include "screens/hud/DiamondCurrencyPanel.hpp"
#include "screens/hud/ElixirCurrencyPanel.hpp"
#include "screens/hud/MenubarScreensView.hpp"
#include "screens/hud/SoftCurrencyPanel.hpp"
#include "screens/hud/TopBarScreensView.hpp"
#include "screens/nextmine/NextMinePopUpScreensView.hpp"
#include "screens/popups/CardPopupScreensView.hpp"
#include "screens/popups/CardUnlockScreensView.hpp"
#include "screens/popups/CardUpgradePopupScreensView.hpp"
#include "screens/popups/CardUpgradeSpawnScreensView.hpp"
#include "screens/popups/ChestPopupScreensView.hpp"
#include "screens/popups/WorkerDeliveryScreensView.hpp"
#include "screens/settings/SettingsScreensView.hpp"
#include "screens/spin/GiftItemSelectedUI.hpp"
#include "screens/spin/GiftItemUI.hpp"
#include "screens/spin/SpinWheelScreensView.hpp"
#include "screens/splash/SplashScreensView.hpp"
#include "screens/tutorial/TutorialMaskCover.hpp"
#include "screens/tutorial/TutorialScreensView.hpp"
#include "screens/tutorial/TypeWriter.hpp"

namespace quarry {

// Each key repeats its class name letter for letter, but it is a plain string literal that the
// compiler does not compare with the type. Renaming a class therefore leaves its key as it was,
// and a key changed here must also change in the templates that use it.
void ScreensComponents::Register(engine::ComponentRegistry& registry) {
    // The HUD comes first: the top bar with its currency panels and age tag, then the menu bar and
    // the agent panel.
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
    // The coin animation needs two entries, the screen view and the poolable item, because each is
    // a component class of its own.
    registry.Register<CollectCoinAnimationScreensView>("CollectCoinAnimationScreensView");
    registry.Register<RewardCurrencyAnimationPoolableItem>("RewardCurrencyAnimationPoolableItem");
    registry.Register<UIOffsetter>("UIOffsetter");
    registry.Register<SplashScreensView>("SplashScreensView");
    // The card, chest and worker pop-ups. The views from the `cards` and `chest` folders follow as
    // separate entries with similar names, such as `ChestPopupScreensView` and
    // `ChestOpeningScreensView`, so check the whole key when editing.
    registry.Register<CardPopupScreensView>("CardPopupScreensView");
    registry.Register<CardUnlockScreensView>("CardUnlockScreensView");
    registry.Register<CardUpgradePopupScreensView>("CardUpgradePopupScreensView");
    registry.Register<CardUpgradeSpawnScreensView>("CardUpgradeSpawnScreensView");
    registry.Register<ChestPopupScreensView>("ChestPopupScreensView");
    registry.Register<WorkerDeliveryScreensView>("WorkerDeliveryScreensView");
    registry.Register<CardInfoUIElement>("CardInfoUIElement");
    registry.Register<CardManagerScreensView>("CardManagerScreensView");
    registry.Register<CardManagerPanelAnimator>("CardManagerPanelAnimator");
    registry.Register<ManagerUIItem>("ManagerUIItem");
    registry.Register<ChestOpeningScreensView>("ChestOpeningScreensView");
    registry.Register<RewardedCardInfoUIElement>("RewardedCardInfoUIElement");
    // Animation event components are registered by name just like the views.
    registry.Register<CardHolderAnimationEvent>("CardHolderAnimationEvent");
    registry.Register<ChestVFXAnimationEventEmitter>("ChestVFXAnimationEventEmitter");
    // The spin wheel and its two gift item classes, which have separate keys.
    registry.Register<SpinWheelScreensView>("SpinWheelScreensView");
    registry.Register<GiftItemUI>("GiftItemUI");
    registry.Register<GiftItemSelectedUI>("GiftItemSelectedUI");
    // The tutorial view, with the typewriter and mask components from the same folder.
    registry.Register<TutorialScreensView>("TutorialScreensView");
    registry.Register<TypeWriter>("TypeWriter");
    registry.Register<TutorialMaskCover>("TutorialMaskCover");
}

}  // namespace quarry
