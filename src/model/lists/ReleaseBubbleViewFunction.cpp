/*
 * Hands a bubble's view back to the pool model, which Inject must have supplied before Execute
 * runs.
 */
#include "model/lists/ReleaseBubbleViewFunction.hpp"

#include "model/pool/IPoolListModel.hpp"
#include "model/views/IAgentBubbleView.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void ReleaseBubbleViewFunction::Inject(toolkit::Injector& injector) {
    // This override replaces the base's injection, so it is called explicitly.
    MVCVoidFunction::Inject(injector);
    injector.Get(_poolListModel);
}

void ReleaseBubbleViewFunction::Execute(std::shared_ptr<IAgentBubbleView> view) {
    _poolListModel->ReleasePoolItem(view);
}

}  // namespace quarry
