/*
 * Wires the screen system into a context. mapBindings runs the base mapping first, then shares the
 * signals, the model and the screen binder across contexts, and last ties the screen root to its
 * mediator and two signals to their commands.
 */
#include "framework/BaseUIContext.hpp"

#include "engine/Log.hpp"
#include "framework/BindingExtension.hpp"
#include "framework/MVCScreenBinder.hpp"
#include "framework/OpenNormalPanelCommand.hpp"
#include "framework/RetrieveScreenPanelFromResourcesCommand.hpp"
#include "framework/ScreenManager.hpp"
#include "framework/ScreenManagerMediator.hpp"
#include "framework/ScreenModel.hpp"

namespace quarry {

void BaseUIContext::mapBindings() {
    MVCContext::mapBindings();
    ScreenSignals = BindingExtension::BindCrossContextSingletonSafely<::quarry::ScreenSignals>(*injectionBinder);
    screenModel = BindingExtension::BindCrossContextSingletonSafely<IScreenModel, ScreenModel>(*injectionBinder);
    screenBinder =
        BindingExtension::BindCrossContextSingletonSafely<IMVCScreenBinder, MVCScreenBinder>(*injectionBinder);
    mediationBinder->Bind<ScreenManager>().To<ScreenManagerMediator>();
    // The signals to bind are members of ScreenSignals, a pointer that stays empty until it is
    // bound at the top of this method.
    commandBinder->Bind(ScreenSignals->RetrievePanel).To<RetrieveScreenPanelFromResourcesCommand>();
    commandBinder->Bind(ScreenSignals->OpenPanel).To<OpenNormalPanelCommand>();
}

void BaseUIContext::OnMadeWithRootObject() {
    engine::Log::Info("BaseUIContext", "UI Canvas Context Created");
}

}  // namespace quarry
