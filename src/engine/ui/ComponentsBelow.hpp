#pragma once

#include "engine/scene/GameObject.hpp"

namespace engine {

/// Calls `visit` with every component of type T on `top` and on every object below it, active or not, skipping
/// what is marked for destruction; parents before children.
template <typename T, typename Visit>
void ForEachComponentBelow(const GameObject& top, Visit&& visit) {
    for (const auto& component : top.GetComponents<T>()) {
        visit(*component);
    }
    for (const GameObject* child : top.GetChildren()) {
        ForEachComponentBelow<T>(*child, visit);
    }
}

}  // namespace engine
