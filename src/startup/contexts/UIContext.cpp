/*
 * Connects screen keys to views and mediators, and UI and resource signals to the commands that
 * answer them. The signal holders are obtained first, since the command table reads signals
 * through them. A screen opened by key gets its mediator from the screen table, while a signal
 * dispatched on either holder runs its command from the command table. The holders are
 * cross-context, so the sender may live in another context.
 */
#include "startup/contexts/UIContext.hpp"

#include "framework/context/BindingExtension.hpp"
#include "model/signals/ResourceSignals.hpp"
#include "model/signals/UISignals.hpp"
#include "screens/cards/CardManagerScreensMediator.hpp"
#include "screens/cards/CardManagerScreensView.hpp"
#include "screens/chest/ChestOpeningScreensMediator.hpp"
#include "screens/chest/ChestOpeningScreensView.hpp"
#include "screens/coinfly/CollectCoinAnimationScreensMediator.hpp"
#include "screens/coinfly/StartAddDiamondCurrencyAnimationFromWorldSpaceCommand.hpp"
#include "screens/coinfly/StartAddElixirCurrencyAnimationFromWorldSpaceCommand.hpp"
#include "screens/coinfly/StartAddSoftCurrencyAnimationFromWorldSpaceCommand.hpp"
#include "screens/common/CanvasBlockerScreensMediator.hpp"
#include "screens/common/CanvasBlockerScreensView.hpp"
#include "screens/hud/BuyAgentCommand.hpp"
#include "screens/hud/MenubarScreensMediator.hpp"
#include "screens/hud/MenubarScreensView.hpp"
#include "screens/hud/TopBarScreensMediator.hpp"
#include "screens/hud/TopBarScreensView.hpp"
#include "screens/nextmine/NextMinePopUpScreensMediator.hpp"
#include "screens/nextmine/NextMinePopUpScreensView.hpp"
#include "screens/settings/CloseSettingsScreenCommand.hpp"
#include "screens/settings/OpenSettingsScreenCommand.hpp"
#include "screens/settings/SettingsScreensMediator.hpp"
#include "screens/settings/SettingsScreensView.hpp"
#include "screens/settings/SettingsToggleState.hpp"
#include "screens/spin/SpinWheelFreeSpinClickedCommand.hpp"
#include "screens/spin/SpinWheelGiftSelectedCommand.hpp"
#include "screens/spin/SpinWheelScreensMediator.hpp"
#include "screens/spin/SpinWheelScreensView.hpp"
#include "screens/splash/SplashScreensMediator.hpp"
#include "screens/splash/SplashScreensView.hpp"
#include "screens/tutorial/TutorialScreensMediator.hpp"
#include "screens/tutorial/TutorialScreensView.hpp"
#include "toolkit/InjectionBinder.hpp"

namespace quarry {

void UIContext::mapBindings() {
    // The screen system comes from the base, so it is mapped before any screen is added to the
    // table.
    BaseUIContext::mapBindings();
    BindSignals();
    BindViewMediators();
    BindUICommands();
}

void UIContext::BindSignals() {
    // Both pointers must be filled before BindUICommands, which reads signals through them without
    // a null check.
    _uiSignals = BindingExtension::BindCrossContextSingletonSafely<UISignals>(*injectionBinder);
    _resourceSignals = BindingExtension::BindCrossContextSingletonSafely<ResourceSignals>(*injectionBinder);
    // This is a plain binding on the context's own binder, unlike the cross-context holders above.
    injectionBinder->Bind<SettingsToggleState>().ToSingleton();
}

void UIContext::BindViewMediators() {
    // The string is the key a screen is asked for by, so it has to match the text used by whoever
    // opens the screen. It is separate from the class name: the TopBar view, for example, is
    // registered as Topbar.
    screenBinder->Bind<SplashScreensView>("Splash").To<SplashScreensMediator>();
    screenBinder->Bind<MenubarScreensView>("Menubar").To<MenubarScreensMediator>();
    screenBinder->Bind<TopBarScreensView>("Topbar").To<TopBarScreensMediator>();
    screenBinder->Bind<NextMinePopUpScreensView>("NextMinePopUp").To<NextMinePopUpScreensMediator>();
    screenBinder->Bind<SettingsScreensView>("Settings").To<SettingsScreensMediator>();
    screenBinder->Bind<ChestOpeningScreensView>("ChestOpening").To<ChestOpeningScreensMediator>();
    screenBinder->Bind<CardManagerScreensView>("CardManager").To<CardManagerScreensMediator>();
    screenBinder->Bind<TutorialScreensView>("Tutorial").To<TutorialScreensMediator>();
    // This view has no include of its own above; its type arrives through another header, so
    // trimming the coin animation includes can break this line.
    screenBinder->Bind<CollectCoinAnimationScreensView>("CollectCoinAnimation")
        .To<CollectCoinAnimationScreensMediator>();
    screenBinder->Bind<SpinWheelScreensView>("SpinWheel").To<SpinWheelScreensMediator>();
    screenBinder->Bind<CanvasBlockerScreensView>("CanvasBlocker").To<CanvasBlockerScreensMediator>();
}

void UIContext::BindUICommands() {
    commandBinder->Bind(_uiSignals->BuyAgent).To<BuyAgentCommand>();
    // Each currency has a signal and a command of its own, so a soft currency reward does not run
    // the elixir or diamond command.
    commandBinder->Bind(_resourceSignals->CollectSoftCurrencyReward)
        .To<StartAddSoftCurrencyAnimationFromWorldSpaceCommand>();
    commandBinder->Bind(_resourceSignals->CollectElixirCurrencyReward)
        .To<StartAddElixirCurrencyAnimationFromWorldSpaceCommand>();
    commandBinder->Bind(_resourceSignals->CollectDiamondCurrencyReward)
        .To<StartAddDiamondCurrencyAnimationFromWorldSpaceCommand>();
    // Opening and closing are two signals rather than one toggle, so the sender chooses the
    // direction.
    commandBinder->Bind(_uiSignals->OpenSettingsScreen).To<OpenSettingsScreenCommand>();
    commandBinder->Bind(_uiSignals->CloseSettingsScreen).To<CloseSettingsScreenCommand>();
    commandBinder->Bind(_uiSignals->SpinWheelFreeSpinClicked).To<SpinWheelFreeSpinClickedCommand>();
    commandBinder->Bind(_uiSignals->SpinWheelGiftSelected).To<SpinWheelGiftSelectedCommand>();
}

}  // namespace quarry
