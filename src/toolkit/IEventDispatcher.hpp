#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Object.hpp"
#include "toolkit/ITriggerable.hpp"
#include "toolkit/Signal.hpp"

namespace toolkit {

/// Events told by number. Order of a dispatch: the listeners of `Dispatched`, then the triggerables in the order
/// added.
class IEventDispatcher : public virtual engine::Object {
public:
    virtual void Dispatch(std::int32_t eventType) = 0;
    [[nodiscard]] virtual Signal<std::int32_t>& Dispatched() = 0;
    /// Adding one already added does nothing.
    virtual void AddTriggerable(std::shared_ptr<ITriggerable> triggerable) = 0;
};

}  // namespace toolkit
