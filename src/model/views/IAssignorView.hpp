#pragma once

#include <memory>

#include "engine/math/Vector3.hpp"
#include "engine/scene/Object.hpp"
#include "model/ModelFwd.hpp"

namespace engine {
class Transform;
}  // namespace engine

namespace quarry {

/// The view of an entity that mines: it turns toward what it works on.
class IAssignorView : public virtual engine::Object {
public:
    [[nodiscard]] virtual engine::Transform& transform() const = 0;
    /// Work starts on the entity whose node nearest to `centerNode` has its centre at `assigneeCenterPosition`.
    virtual void AssignedToEntity(engine::Vector3 assigneeCenterPosition, const std::shared_ptr<Node>& centerNode) = 0;
    virtual void UnAssignedToEntity() = 0;
};

}  // namespace quarry
