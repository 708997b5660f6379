/*
 * Builds the screen system's context around this component's object, stores it as the root's
 * context, then starts and launches it.
 */
#include "framework/context/DefaultUICanvasRoot.hpp"

#include "framework/context/BaseUIContext.hpp"

namespace quarry {

void DefaultUICanvasRoot::InitializeContext() {
    const auto uiContext = MVCContext::MakeWithRootObject<BaseUIContext>(engine::SharedFrom(&GetGameObject()));
    // Stored before `Start`, so a read of the root's context during mapping finds this one instead
    // of making another.
    SetContext(uiContext);
    uiContext->Start();
    uiContext->Launch();
}

}  // namespace quarry
