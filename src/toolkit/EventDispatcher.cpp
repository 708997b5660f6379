#include "toolkit/EventDispatcher.hpp"

#include <algorithm>
#include <utility>

namespace toolkit {

void EventDispatcher::Dispatch(std::int32_t eventType) {
    dispatched.Dispatch(eventType);
    // A copy: a triggerable may add another while it is told.
    const std::vector<std::shared_ptr<ITriggerable>> told = triggerables;
    for (const auto& triggerable : told) {
        triggerable->Trigger(eventType);
    }
}

void EventDispatcher::AddTriggerable(std::shared_ptr<ITriggerable> triggerable) {
    if (std::find(triggerables.begin(), triggerables.end(), triggerable) == triggerables.end()) {
        triggerables.push_back(std::move(triggerable));
    }
}

}  // namespace toolkit
