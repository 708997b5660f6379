/*
 * Each engine hook dispatches its own list under the updater object's name, and destruction clears
 * all three lists, which also stops the scheduled actions in them.
 */
#include "framework/update/UpdateProviderEventHandler.hpp"

#include "engine/scene/GameObject.hpp"

namespace quarry {

void UpdateProviderEventHandler::Update() {
    onUpdate.Dispatch(GetGameObject().GetName());
}

void UpdateProviderEventHandler::FixedUpdate() {
    onFixedUpdate.Dispatch(GetGameObject().GetName());
}

void UpdateProviderEventHandler::LateUpdate() {
    onLateUpdate.Dispatch(GetGameObject().GetName());
}

void UpdateProviderEventHandler::OnDestroy() {
    onUpdate.Clear();
    onFixedUpdate.Clear();
    onLateUpdate.Clear();
}

}  // namespace quarry
