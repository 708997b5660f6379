#pragma once

#include <memory>

#include "engine/scene/Object.hpp"

namespace engine {
class GameObject;
}

namespace toolkit {

/// A unit of wiring with a root scene object. The first context created keeps the others, which share its
/// cross-context bindings.
class IContext : public virtual engine::Object {
public:
    /// Maps the bindings; returns the context.
    virtual std::shared_ptr<IContext> Start() = 0;
    virtual void Launch() = 0;
    virtual void AddContext(const std::shared_ptr<IContext>& context) = 0;
    virtual void RemoveContext(const std::shared_ptr<IContext>& context) = 0;
    /// Runs when the context, not being the first, is removed.
    virtual void OnRemove() = 0;
    [[nodiscard]] virtual std::shared_ptr<engine::GameObject> GetContextView() const = 0;
};

}  // namespace toolkit
