#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.hpp"

namespace quarry {

/// The T components of the object's active descendants (not of the object itself), depth first in hierarchy
/// order; objects marked for destruction are left out.
template <typename T>
void CollectActiveDescendantComponents(const engine::GameObject& object, std::vector<std::shared_ptr<T>>& found) {
    for (engine::GameObject* child : object.GetChildren()) {
        if (!child->IsActiveInHierarchy()) {
            continue;
        }
        for (auto& component : child->GetComponents<T>()) {
            found.push_back(std::move(component));
        }
        CollectActiveDescendantComponents(*child, found);
    }
}

template <typename T>
[[nodiscard]] std::vector<std::shared_ptr<T>> ActiveDescendantComponents(const engine::GameObject& object) {
    std::vector<std::shared_ptr<T>> found;
    CollectActiveDescendantComponents(object, found);
    return found;
}

}  // namespace quarry
