#pragma once

#include "framework/pool/IPoolable.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace quarry::pool {

/// The game's pooled item: a scene object the view pool hands out and takes back (views, floor tiles, pickups,
/// effects). The pool parents it under its own object while it is free.
class IPoolable : public virtual quarry::IPoolable {
public:
    [[nodiscard]] virtual engine::GameObject& gameObject() const = 0;
    [[nodiscard]] virtual engine::Transform& transform() const = 0;
};

}  // namespace quarry::pool
