#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

class Scene;

/// A scene object: a name, an activity flag, a transform, ordered children and components.
/// Create objects with `Scene::CreateGameObject` or `CreateChild`; destroy them with `Scene::Destroy`, which is
/// deferred to the end of the frame. Until then the object is marked: component lookups and child enumeration skip
/// it, parent traversal does not.
class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // --- Identity ---
    [[nodiscard]] const std::string& GetName() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    [[nodiscard]] Scene& GetScene() const { return scene; }
    [[nodiscard]] Transform& GetTransform() { return transform; }
    [[nodiscard]] const Transform& GetTransform() const { return transform; }

    // --- Activity ---
    [[nodiscard]] bool IsActiveSelf() const { return isActiveSelf; }
    [[nodiscard]] bool IsActiveInHierarchy() const;
    /// Activating runs Awake/OnEnable below it; deactivating runs OnDisable below it and stops their routines.
    void SetActive(bool active);

    // --- Hierarchy ---
    [[nodiscard]] GameObject* GetParent() const { return parent; }
    /// Moves the object under `newParent` (nullptr: a root of the scene), last among its children.
    /// With `keepWorldPlacement` the world position, rotation and scale stay; otherwise the local values stay.
    /// An object marked only because a parent is being destroyed is spared when it moves out from under it (onto
    /// a parent that stays): it and what it holds live on, unless they were destroyed themselves.
    void SetParent(GameObject* newParent, bool keepWorldPlacement = true);
    /// Moves the object first among its parent's children (drawn beneath its siblings); nothing for a root.
    void SetAsFirstSibling();
    /// Moves the object last among its parent's children (drawn above its siblings); nothing for a root.
    void SetAsLastSibling();
    [[nodiscard]] std::shared_ptr<GameObject> CreateChild(std::string childName);
    /// Children not marked for destruction, in order.
    [[nodiscard]] std::vector<GameObject*> GetChildren() const;
    /// Offers the children not marked for destruction to `visit`, last first, until it returns something, and
    /// returns that: a walk for searches that stop at the topmost child, without making a list.
    /// Warning: `visit` must not change this object's children.
    template <typename Visit>
    [[nodiscard]] auto FindInChildrenFromLast(Visit&& visit) const -> decltype(visit(std::declval<GameObject&>())) {
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if ((*child)->isMarkedForDestruction) {
                continue;
            }
            if (auto found = visit(**child)) {
                return found;
            }
        }
        return {};
    }
    [[nodiscard]] std::size_t ChildCount() const;
    /// The first child (not marked for destruction) with that name, or a path of names separated by '/'.
    [[nodiscard]] GameObject* FindChild(std::string_view path) const;
    [[nodiscard]] bool IsMarkedForDestruction() const { return isMarkedForDestruction; }

    // --- Components ---
    /// Warning: on an active object the component's Awake and OnEnable run before this returns.
    template <typename T, typename... Args>
    std::shared_ptr<T> AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        AttachComponent(component);
        return component;
    }
    void AttachComponent(const std::shared_ptr<Component>& component);

    /// The first component of type (or interface) T not marked for destruction.
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> GetComponent() const {
        for (const auto& component : components) {
            if (!component->IsMarkedForDestruction()) {
                if (auto typed = std::dynamic_pointer_cast<T>(component)) {
                    return typed;
                }
            }
        }
        return nullptr;
    }

    template <typename T>
    [[nodiscard]] std::vector<std::shared_ptr<T>> GetComponents() const {
        std::vector<std::shared_ptr<T>> result;
        AppendComponents(result);
        return result;
    }

    /// As `GetComponents`, added at the end of `out`: a caller that reuses `out` allocates nothing once it has
    /// room.
    template <typename T>
    void AppendComponents(std::vector<std::shared_ptr<T>>& out) const {
        for (const auto& component : components) {
            if (!component->IsMarkedForDestruction()) {
                if (auto typed = std::dynamic_pointer_cast<T>(component)) {
                    out.push_back(std::move(typed));
                }
            }
        }
    }

    /// This object first, then its descendants depth-first; skips objects marked for destruction and, unless
    /// `includeInactive`, inactive ones.
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> GetComponentInChildren(bool includeInactive = false) const {
        if (isMarkedForDestruction || (!includeInactive && !IsActiveInHierarchy())) {
            return nullptr;
        }
        if (auto own = GetComponent<T>()) {
            return own;
        }
        for (const auto& child : children) {
            if (auto found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    /// This object first, then each parent up to the root. Inactive objects and components marked for
    /// destruction count too, so that destruction hooks still find what they belong to.
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> GetComponentInParent() const {
        for (const GameObject* current = this; current; current = current->parent) {
            for (const auto& component : current->components) {
                if (auto typed = std::dynamic_pointer_cast<T>(component)) {
                    return typed;
                }
            }
        }
        return nullptr;
    }

    // --- Scene change ---
    [[nodiscard]] bool SurvivesSceneChange() const { return survivesSceneChange; }
    /// Marks a root object to outlive `Scene::Unload`.
    void SetSurvivesSceneChange(bool survives) { survivesSceneChange = survives; }

private:
    friend class Scene;

    void DetachChild(const GameObject& child);
    /// Moves the child, found among the children, to `position` (their begin or their end).
    template <typename Position>
    void MoveChildTo(const GameObject& child, Position position);

    Scene& scene;
    std::string name;
    Transform transform{*this};
    GameObject* parent = nullptr;
    std::vector<std::shared_ptr<GameObject>> children;
    std::vector<std::shared_ptr<Component>> components;
    bool isActiveSelf = true;
    bool isMarkedForDestruction = false;
    bool survivesSceneChange = false;
};

}  // namespace engine
