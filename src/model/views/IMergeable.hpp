#pragma once

#include "engine/scene/Object.hpp"

namespace engine {
class Transform;
}  // namespace engine

namespace quarry {

/// An entity that can merge with another of its level (an agent).
class IMergeable : public virtual engine::Object {
public:
    [[nodiscard]] virtual engine::Transform& transform() const = 0;
    /// Plays the merge.
    virtual void Merge() = 0;
};

}  // namespace quarry
