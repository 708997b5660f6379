/*
 * Maintains a tree of scene objects in which a parent owns its children through shared pointers
 * and a child points back with a raw one. Changes of parent or activity compare the activity in
 * the hierarchy before and after, and tell the scene only when it flipped. Child lookups skip
 * objects marked for destruction, although these are still in the lists. A new component is linked
 * to its object first and then registered with the scene.
 */
#include "engine/scene/GameObject.hpp"

#include <algorithm>
#include <cassert>

#include "engine/scene/Scene.hpp"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene(scene), name(std::move(name)) {}

GameObject::~GameObject() {
    // Components and children may outlive this object through shared pointers held elsewhere.
    for (const auto& component : components) {
        component->owner = nullptr;
    }
    for (const auto& child : children) {
        child->parent = nullptr;
    }
}

bool GameObject::IsActiveInHierarchy() const {
    for (const GameObject* current = this; current; current = current->parent) {
        if (!current->isActiveSelf) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (isActiveSelf == active) {
        return;
    }
    // Under an inactive parent both results are false, so only the object's own flag changes and
    // the scene is not told.
    const bool wasActive = IsActiveInHierarchy();
    isActiveSelf = active;
    if (wasActive != IsActiveInHierarchy()) {
        scene.OnActivityChanged(*this, !wasActive);
    }
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPlacement) {
    assert(newParent != this && "an object cannot be its own parent");
    // Starts at the new parent itself, so it also refuses the object as its own parent where
    // asserts are compiled out. A cycle would make the walks up the parents endless.
    for (const GameObject* p = newParent; p; p = p->parent) {
        if (p == this) {
            assert(false && "an object cannot move under its own descendant");
            return;
        }
    }
    // World values depend on the parent chain, so they are read before any link changes.
    const Vector3 worldPosition = transform.Position();
    const Quaternion worldRotation = transform.Rotation();
    const Vector3 worldScale = transform.LossyScale();
    const bool wasActive = IsActiveInHierarchy();

    // The old parent's list may hold the last reference; this one keeps the object alive between
    // detaching and attaching.
    std::shared_ptr<GameObject> self = SharedFrom(this);
    if (parent) {
        parent->DetachChild(*this);
    } else {
        scene.DetachRoot(*this);
    }
    parent = newParent;
    if (parent) {
        parent->children.push_back(self);
    } else {
        scene.AttachRoot(self);
    }

    if (keepWorldPlacement) {
        transform.SetPosition(worldPosition);
        transform.SetRotation(worldRotation);
        // A world scale of 6 under a parent scale of 2 gives a local scale of 3; under a parent
        // scale of 0 the world value is taken as it is.
        const Vector3 parentScale = parent ? parent->transform.LossyScale() : Vector3{1, 1, 1};
        auto divide = [](float a, float b) { return b == 0.0f ? a : a / b; };
        transform.SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                                 divide(worldScale.z, parentScale.z)});
    }
    // A move from one marked parent to another leaves the mark in place.
    if (isMarkedForDestruction && !(parent && parent->isMarkedForDestruction)) {
        scene.SpareMovedTree(*this);
    }
    if (wasActive != IsActiveInHierarchy()) {
        scene.OnActivityChanged(*this, !wasActive);
    }
}

void GameObject::SetAsFirstSibling() {
    if (parent) {
        parent->MoveChildTo(*this, [](auto& list) { return list.begin(); });
    }
}

void GameObject::SetAsLastSibling() {
    if (parent) {
        parent->MoveChildTo(*this, [](auto& list) { return list.end(); });
    }
}

template <typename Position>
void GameObject::MoveChildTo(const GameObject& child, Position position) {
    const auto found =
        std::find_if(children.begin(), children.end(), [&child](const auto& c) { return c.get() == &child; });
    if (found == children.end()) {
        return;
    }
    std::shared_ptr<GameObject> moved = *found;
    children.erase(found);
    // The position is asked for after the erase, which invalidates earlier iterators. Moving C to
    // the front of A, B, C first leaves A, B, then inserts at the new begin: C, A, B.
    children.insert(position(children), std::move(moved));
}

std::shared_ptr<GameObject> GameObject::CreateChild(std::string childName) {
    return scene.CreateGameObject(std::move(childName), this);
}

std::vector<GameObject*> GameObject::GetChildren() const {
    std::vector<GameObject*> result;
    result.reserve(children.size());
    for (const auto& child : children) {
        if (!child->isMarkedForDestruction) {
            result.push_back(child.get());
        }
    }
    return result;
}

std::size_t GameObject::ChildCount() const {
    return static_cast<std::size_t>(std::count_if(children.begin(), children.end(),
                                                  [](const auto& child) { return !child->isMarkedForDestruction; }));
}

// For "a/b" the first unmarked child named "a" is searched for "b"; if that fails, a second child
// named "a" is not tried.
GameObject* GameObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& child : children) {
        if (!child->isMarkedForDestruction && child->name == first) {
            return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
        }
    }
    return nullptr;
}

void GameObject::AttachComponent(const std::shared_ptr<Component>& component) {
    assert(component && !component->owner && "a component belongs to one object");
    // The owner and the list entry come first, because registering can run Awake and OnEnable,
    // which may ask for the object or its components.
    component->owner = this;
    components.push_back(component);
    scene.RegisterComponent(component);
}

void GameObject::DetachChild(const GameObject& child) {
    children.erase(std::remove_if(children.begin(), children.end(), [&](const auto& c) { return c.get() == &child; }),
                   children.end());
}

}  // namespace engine
