#include "startup/contexts/UIContext.hpp"

#include "framework/context/BindingExtension.hpp"
#include "model/signals/ResourceSignals.hpp"
#include "model/signals/UISignals.hpp"
#include "screens/coinfly/CollectCoinAnimationScreensMediator.hpp"
#include "screens/coinfly/StartAddDiamondCurrencyAnimationFromWorldSpaceCommand.hpp"
#include "screens/coinfly/StartAddElixirCurrencyAnimationFromWorldSpaceCommand.hpp"
#include "screens/coinfly/StartAddSoftCurrencyAnimationFromWorldSpaceCommand.hpp"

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
    screenBinder->Bind<CollectCoinAnimationScreensView>("CollectCoinAnimation")
        .To<CollectCoinAnimationScreensMediator>();
}

void UIContext::BindUICommands() {
    // Each row comes with its command: `commandBinder->Bind(_uiSignals->BuyAgent).To<BuyAgentCommand>();`
    commandBinder->Bind(_resourceSignals->CollectSoftCurrencyReward)
        .To<StartAddSoftCurrencyAnimationFromWorldSpaceCommand>();
    commandBinder->Bind(_resourceSignals->CollectElixirCurrencyReward)
        .To<StartAddElixirCurrencyAnimationFromWorldSpaceCommand>();
    commandBinder->Bind(_resourceSignals->CollectDiamondCurrencyReward)
        .To<StartAddDiamondCurrencyAnimationFromWorldSpaceCommand>();
}

}  // namespace quarry
