#include "startup/contexts/UIContext.hpp"

#include "framework/context/BindingExtension.hpp"
#include "model/signals/ResourceSignals.hpp"
#include "model/signals/UISignals.hpp"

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
}

void UIContext::BindUICommands() {
    // Each row comes with its command: `commandBinder->Bind(_uiSignals->BuyAgent).To<BuyAgentCommand>();`
}

}  // namespace quarry
