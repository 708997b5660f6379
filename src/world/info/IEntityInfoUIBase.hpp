#pragma once

#include "engine/scene/Object.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace quarry {

/// An info element drawn over one entity on its kind's canvas.
class IEntityInfoUIBase : public virtual engine::Object {
public:
    [[nodiscard]] virtual engine::Transform& transform() const = 0;
    [[nodiscard]] virtual engine::GameObject& gameObject() const = 0;
    /// The element goes back to its canvas's free list.
    virtual void DisablePrefab() = 0;
    virtual void InitializeUI() = 0;
    /// The element is taken again from the free list.
    virtual void Clear() = 0;
};

}  // namespace quarry
