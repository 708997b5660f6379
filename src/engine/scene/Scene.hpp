#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ObjectDescription.hpp"

namespace engine {

class Component;
class Engine;
class GameObject;

/// The objects of the running game and their life cycle.
///
/// Order: objects are created depth-first in description order, parent before children; Awake/OnEnable follow
/// that order, and the per-frame hooks follow the order in which components were created.
/// Objects created inside a creation batch (a scene or template being instantiated) all get Awake/OnEnable when
/// the batch closes, before any of them can Start.
/// Destruction is deferred to `SweepDestroyed` at the end of the frame, where OnDisable and OnDestroy run.
/// A component marked for destruction gets no further per-frame hooks.
class Scene {
public:
    explicit Scene(Engine& engine);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] Engine& GetEngine() const { return engine; }

    // --- Objects ---
    /// A new active object, a root when `parent` is null.
    std::shared_ptr<GameObject> CreateGameObject(std::string name, GameObject* parent = nullptr);
    /// Creates the described tree under `parent` as one creation batch and returns its top object.
    std::shared_ptr<GameObject> Instantiate(const ObjectDescription& description, GameObject* parent = nullptr);
    /// Root objects not marked for destruction, in order.
    [[nodiscard]] std::vector<GameObject*> RootObjects() const;
    [[nodiscard]] GameObject* FindRoot(const std::string& name) const;

    // --- Destruction ---
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    /// Destroys every root object but those marked to survive a change of scene.
    void Unload();
    /// Destroys every root object, survivors included (shutdown).
    void DestroyAll();

    // --- Creation batches ---
    /// While a batch is open, new components wait; closing the outermost batch runs their Awake/OnEnable in
    /// creation order.
    class CreationBatch {
    public:
        explicit CreationBatch(Scene& scene);
        ~CreationBatch();
        CreationBatch(const CreationBatch&) = delete;
        CreationBatch& operator=(const CreationBatch&) = delete;

    private:
        Scene& scene;
    };

    // --- Frame phases (the engine's frame loop calls these) ---
    void RunFixedUpdate();
    void RunStarts();
    void RunUpdate();
    void RunLateUpdate();
    void SweepDestroyed();
    [[nodiscard]] std::size_t ComponentCount() const { return components.size(); }

private:
    friend class GameObject;
    friend class Component;

    struct DestroyRequest {
        std::shared_ptr<GameObject> object;
        std::shared_ptr<Component> component;
    };

    void RegisterComponent(const std::shared_ptr<Component>& component);
    void OnActivityChanged(GameObject& object, bool nowActive);
    void OnComponentEnabledChanged(Component& component);
    void AttachRoot(const std::shared_ptr<GameObject>& root) { roots.push_back(root); }
    void DetachRoot(const GameObject& root);
    void EndBatch();

    void Activate(Component& component);
    void Deactivate(Component& component);
    template <typename Visit>
    static void ForEachChildThatStays(GameObject& parent, const Visit& visit);
    void ActivateTree(GameObject& object);
    void DeactivateTree(GameObject& object);
    void QueueStart(Component& component);
    void MarkTree(GameObject& object);
    /// Clears the marks a parent's destruction put on a tree that has moved out from under it; what was destroyed
    /// by a request of its own keeps its mark.
    void SpareMovedTree(GameObject& object);
    [[nodiscard]] bool IsRequested(const GameObject& object) const;
    [[nodiscard]] bool IsRequested(const Component& component) const;
    void DestroyTree(GameObject& object);
    void DestroyComponentNow(Component& component);
    void RunPerFrameHook(void (Component::*hook)());
    void Invoke(Component& component, void (Component::*hook)());
    void BuildTree(const ObjectDescription& description, GameObject& object);

    Engine& engine;
    std::vector<std::shared_ptr<GameObject>> roots;
    std::vector<std::shared_ptr<Component>> components;
    std::vector<std::shared_ptr<Component>> pendingAwake;
    std::vector<std::shared_ptr<Component>> pendingStart;
    std::vector<std::shared_ptr<Component>> startBuffer;
    std::vector<DestroyRequest> destroyQueue;
    int batchDepth = 0;
};

}  // namespace engine
