#pragma once

#include "engine/routine/Routine.hpp"
#include "engine/scene/Object.hpp"

namespace engine {

class GameObject;
class Scene;
class Transform;

/// Behaviour attached to a scene object. The engine alone calls the hooks, in this order:
/// Awake (once, when the object is first active in the hierarchy, even if the component is disabled),
/// OnEnable (each time it becomes active and enabled), Start (once, before its first FixedUpdate, Update and
/// LateUpdate), then every frame FixedUpdate (per fixed step), Update and LateUpdate while active and enabled,
/// OnDisable (each time it stops being active and enabled, and before destruction), OnDestroy (once, at the
/// end-of-frame sweep, only if Awake ran).
/// Warning: a component is owned by its object through `std::shared_ptr`; create it with `AddComponent`.
class Component : public virtual Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    // --- Owner ---
    [[nodiscard]] GameObject& GetGameObject() const;
    /// False once the owning object has been freed (the component outlived it through a shared pointer).
    [[nodiscard]] bool HasGameObject() const { return owner != nullptr; }
    [[nodiscard]] Transform& GetTransform() const;

    // --- State ---
    [[nodiscard]] bool IsEnabled() const { return isEnabled; }
    /// Runs OnEnable / OnDisable at once when the object is active and the component has awoken.
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsActiveAndEnabled() const { return isEnableInvoked; }
    [[nodiscard]] bool IsMarkedForDestruction() const { return isMarkedForDestruction; }

    // --- Routines ---
    /// Runs the routine at once up to its first wait; it then resumes in the frame loop. Routines stop when this
    /// component is destroyed or its object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;

    GameObject* owner = nullptr;
    bool isEnabled = true;
    bool hasAwoken = false;
    bool isEnableInvoked = false;
    bool isStartPending = false;
    bool hasStarted = false;
    bool isMarkedForDestruction = false;
    bool isDestroyed = false;
};

}  // namespace engine
