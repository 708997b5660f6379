/*
 * Ties a context's life to the engine's callbacks: `Awake` or an earlier `context()` call makes it
 * once, `Start` launches it, and `OnDestroy` asks the first context to remove it.
 */
#include "framework/context/MVCContextRoot.hpp"

#include "toolkit/Runtime.hpp"

namespace quarry {

std::string MVCContextRoot<void>::name() const {
    return HasGameObject() ? GetGameObject().GetName() : std::string();
}

const std::shared_ptr<MVCContext>& MVCContextRoot<void>::context() {
    if (!_context) {
        InitializeContext();
    }
    return _context;
}

void MVCContextRoot<void>::Awake() {
    if (!_context) {
        InitializeContext();
    }
}

void MVCContextRoot<void>::Start() {
    context()->Launch();
}

void MVCContextRoot<void>::OnDestroy() {
    // There is nothing to remove if no context was made, and no first context to ask without a
    // current runtime.
    if (!_context || !toolkit::Runtime::HasCurrent()) {
        return;
    }
    if (const auto first = std::dynamic_pointer_cast<MVCContext>(toolkit::Runtime::Current().FirstContext())) {
        first->RemoveContext(_context);
    }
}

}  // namespace quarry
