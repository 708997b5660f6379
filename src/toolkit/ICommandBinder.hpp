#pragma once

#include <vector>

#include "engine/scene/Object.hpp"
#include "toolkit/SignalBase.hpp"
#include "toolkit/Value.hpp"

namespace toolkit {

/// A binder that runs commands when a trigger fires.
class ICommandBinder : public virtual engine::Object {
public:
    /// Runs the commands bound to the trigger with the trigger's values.
    virtual void ReactTo(SignalBase& trigger, const std::vector<Value>& data) = 0;
    /// Stops reacting to every trigger (the owning context is being removed).
    virtual void OnRemove() = 0;
};

}  // namespace toolkit
