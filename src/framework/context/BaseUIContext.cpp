/*
 * Adds the screen system to a context. The signals, model and screen binder are bound as shared
 * single instances, so other contexts that ask for them get the same objects. The mediator and the
 * two commands are bound only in this context's own binders.
 */
#include "framework/context/BaseUIContext.hpp"

#include "engine/log/Log.hpp"
#include "framework/context/BindingExtension.hpp"
#include "framework/screen/MVCScreenBinder.hpp"
#include "framework/screen/OpenNormalPanelCommand.hpp"
#include "framework/screen/RetrieveScreenPanelFromResourcesCommand.hpp"
#include "framework/screen/ScreenManager.hpp"
#include "framework/screen/ScreenManagerMediator.hpp"
#include "framework/screen/ScreenModel.hpp"

namespace quarry {

void BaseUIContext::mapBindings() {
    MVCContext::mapBindings();
    // Must come before the command bindings below, which are keyed by the signal objects inside
    // this instance. Since the instance is shared, a dispatch from another context reaches the
    // commands bound here.
    ScreenSignals = BindingExtension::BindCrossContextSingletonSafely<::quarry::ScreenSignals>(*injectionBinder);
    screenModel = BindingExtension::BindCrossContextSingletonSafely<IScreenModel, ScreenModel>(*injectionBinder);
    screenBinder =
        BindingExtension::BindCrossContextSingletonSafely<IMVCScreenBinder, MVCScreenBinder>(*injectionBinder);
    mediationBinder->Bind<ScreenManager>().To<ScreenManagerMediator>();
    commandBinder->Bind(ScreenSignals->RetrievePanel).To<RetrieveScreenPanelFromResourcesCommand>();
    commandBinder->Bind(ScreenSignals->OpenPanel).To<OpenNormalPanelCommand>();
}

void BaseUIContext::OnMadeWithRootObject() {
    engine::Log::Info("BaseUIContext", "UI Canvas Context Created");
}

}  // namespace quarry
