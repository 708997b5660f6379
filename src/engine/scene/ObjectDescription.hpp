#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector3.hpp"

namespace engine {

class GameObject;

/// A tree of scene objects to create: what a scene or a template says.
struct ObjectDescription {
    std::string name;
    bool active = true;
    Vector3 position{};
    Vector3 eulerAngles{};
    Vector3 scale{1.0f, 1.0f, 1.0f};
    /// Each adds one component to the new object, in order.
    std::vector<std::function<void(GameObject&)>> components;
    std::vector<ObjectDescription> children;
};

}  // namespace engine
