/*
 * Holds the slot of the current runtime and runs the end steps while the runtime's members are
 * still alive.
 */
#include "toolkit/Runtime.hpp"

#include <cassert>

#include "toolkit/InjectionBinder.hpp"

namespace toolkit {

Runtime::Runtime() : sharedBinder(std::make_shared<InjectionBinder>()) {}

Runtime::~Runtime() {
    // An end step may add another: each is taken off before it runs.
    while (!endSteps.empty()) {
        // Moved out first, since a step that calls AtEnd may reallocate the vector; with A then B
        // added, B runs first, and a step added by B runs before A.
        const std::function<void()> step = std::move(endSteps.back());
        endSteps.pop_back();
        step();
    }
}

Runtime& Runtime::Current() {
    assert(CurrentSlot() != nullptr && "no toolkit::ScopedRuntime is alive");
    return *CurrentSlot();
}

bool Runtime::HasCurrent() {
    return CurrentSlot() != nullptr;
}

void Runtime::OfferViewOperationContext(std::shared_ptr<engine::Object> context) {
    // A null offer leaves this empty, so the next offer can still fill it.
    if (!viewOperationContext) {
        viewOperationContext = std::move(context);
    }
}

Runtime*& Runtime::CurrentSlot() {
    static Runtime* current = nullptr;
    return current;
}

}  // namespace toolkit
