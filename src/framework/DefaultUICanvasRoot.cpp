/*
 * Makes a BaseUIContext from the root's own game object, hands it to SetContext, then starts and
 * launches it.
 */
#include "framework/DefaultUICanvasRoot.hpp"

#include "framework/BaseUIContext.hpp"

namespace quarry {

void DefaultUICanvasRoot::InitializeContext() {
    const auto uiContext = MVCContext::MakeWithRootObject<BaseUIContext>(engine::SharedFrom(&GetGameObject()));
    SetContext(uiContext);
    uiContext->Start();
    uiContext->Launch();
}

}  // namespace quarry
