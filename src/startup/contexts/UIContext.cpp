#include "startup/contexts/UIContext.hpp"

#include "framework/context/BindingExtension.hpp"
#include "model/signals/ResourceSignals.hpp"
#include "model/signals/UISignals.hpp"
#include "screens/cards/CardManagerScreensMediator.hpp"
#include "screens/cards/CardManagerScreensView.hpp"
#include "screens/chest/ChestOpeningScreensMediator.hpp"
#include "screens/chest/ChestOpeningScreensView.hpp"
#include "screens/spin/SpinWheelFreeSpinClickedCommand.hpp"
#include "screens/spin/SpinWheelGiftSelectedCommand.hpp"
#include "screens/spin/SpinWheelScreensMediator.hpp"
#include "screens/spin/SpinWheelScreensView.hpp"

namespace quarry {

void UIContext::mapBindings() {
    BaseUIContext::mapBindings();
    BindSignals();
    BindViewMediators();
    BindUICommands();
}

void UIContext::BindSignals() {
    _uiSignals = BindingExtension::BindCrossContextSingletonSafely<UISignals>(*injectionBinder);
    _resourceSignals = BindingExtension::BindCrossContextSingletonSafely<ResourceSignals>(*injectionBinder);
}

void UIContext::BindViewMediators() {
    // Each screen's row comes with its screen:
    // `screenBinder->Bind<SplashScreensView>("Splash").To<SplashScreensMediator>();`
    screenBinder->Bind<ChestOpeningScreensView>("ChestOpening").To<ChestOpeningScreensMediator>();
    screenBinder->Bind<CardManagerScreensView>("CardManager").To<CardManagerScreensMediator>();
    screenBinder->Bind<SpinWheelScreensView>("SpinWheel").To<SpinWheelScreensMediator>();
}

void UIContext::BindUICommands() {
    // Each row comes with its command: `commandBinder->Bind(_uiSignals->BuyAgent).To<BuyAgentCommand>();`
    commandBinder->Bind(_uiSignals->SpinWheelFreeSpinClicked).To<SpinWheelFreeSpinClickedCommand>();
    commandBinder->Bind(_uiSignals->SpinWheelGiftSelected).To<SpinWheelGiftSelectedCommand>();
}

}  // namespace quarry
