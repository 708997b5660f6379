#include "framework/mediation/ViewOperationHandler.hpp"

#include "framework/context/MVCContext.hpp"
#include "toolkit/Runtime.hpp"

namespace quarry {

void ViewOperationHandler::Init(const std::shared_ptr<MVCContext>& context) {
    toolkit::Runtime::Current().OfferViewOperationContext(context);
}

std::shared_ptr<MVCContext> ViewOperationHandler::FirstMVCContext() {
    // Views destroyed after the run's end (at shutdown) find none.
    if (!toolkit::Runtime::HasCurrent()) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<MVCContext>(toolkit::Runtime::Current().ViewOperationContext());
}

}  // namespace quarry
