#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/resources/ComponentRegistry.hpp"

namespace engine {

class GameObject;

/// Scene files: the template form with a list of root objects, {"roots": [ ... ]} (see docs/content.md).
class SceneLoader {
public:
    /// Replaces the current engine's scene with the scene file at resource `path`: every root object not marked
    /// to survive a change of scene is destroyed (at the end of the frame, as always), then the file's roots are
    /// created as one creation batch, references resolved before any Awake. A missing or unreadable file leaves
    /// the scene as it was after one error line and gives no roots.
    static std::vector<std::shared_ptr<GameObject>> LoadScene(
        std::string_view path, const ComponentRegistry& registry = ComponentRegistry::Shared());
};

}  // namespace engine
