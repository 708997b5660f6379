#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/TemplateNode.hpp"
#include "engine/scene/ObjectDescription.hpp"

namespace engine {

class ComponentRegistry;
class GameObject;
class Scene;

/// One instantiation of template objects: the first pass creates the trees with their components, the second
/// resolves the references between them. Paths may climb from a top object to its fellow tops of the same
/// instantiation (the other roots of a scene file), never further.
/// Warning: run it inside a creation batch and resolve before the batch closes, so that no Awake sees an
/// unresolved reference.
class TemplateInstantiation {
public:
    TemplateInstantiation(std::string origin, const ComponentRegistry& registry);

    /// First pass: the tree of `top` under `parent` (a root when null).
    std::shared_ptr<GameObject> Create(Scene& scene, const TemplateNode& top, GameObject* parent);
    /// Second pass, once every tree exists.
    void ResolveReferences();

    // --- For component fields ---
    void AddReference(std::size_t node, std::string description, std::string path,
                      std::function<void(GameObject&)> assign);
    void Report(std::size_t node, std::string_view message) const;

private:
    /// Stands for the level above the top objects while a path is followed.
    static constexpr std::size_t kTopLevel = std::numeric_limits<std::size_t>::max();
    static constexpr std::size_t kNotFound = kTopLevel - 1;

    struct Placed {
        GameObject* object = nullptr;
        std::size_t parent = kTopLevel;
        std::string name;
        std::string path;
        std::vector<std::size_t> children;
    };
    struct PendingReference {
        std::size_t node = 0;
        std::string description;
        std::string path;
        std::function<void(GameObject&)> assign;
    };

    ObjectDescription Describe(const TemplateNode& node, std::size_t parent);
    void AddComponent(std::size_t node, const TemplateNode::ComponentEntry& entry, GameObject& object);
    [[nodiscard]] GameObject* FindRelative(std::size_t from, std::string_view path) const;
    [[nodiscard]] std::size_t FindChildNamed(std::size_t parent, std::string_view name) const;

    std::string origin;
    const ComponentRegistry& registry;
    std::vector<Placed> placed;
    std::vector<std::size_t> tops;
    std::vector<PendingReference> references;
};

}  // namespace engine
