/*
 * Forwards a component's calls to its object, the scene and the engine's routine scheduler; once
 * the object is freed, stopping routines does nothing, while starting one still needs an owner.
 */
#include "engine/scene/Component.hpp"

#include <cassert>

#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

Component::~Component() = default;

GameObject& Component::GetGameObject() const {
    assert(owner && "the component's object is gone; check HasGameObject() first");
    return *owner;
}

Transform& Component::GetTransform() const {
    return GetGameObject().GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (isEnabled == enabled) {
        return;
    }
    // The flag already holds its new value when the scene is told; without an owner only the flag
    // changes.
    isEnabled = enabled;
    if (owner) {
        owner->GetScene().OnComponentEnabledChanged(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return GetGameObject().GetScene().GetEngine().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (owner) {
        owner->GetScene().GetEngine().Routines().Stop(handle);
    }
}

void Component::StopAllRoutines() {
    if (owner) {
        owner->GetScene().GetEngine().Routines().StopAllOf(*this);
    }
}

}  // namespace engine
