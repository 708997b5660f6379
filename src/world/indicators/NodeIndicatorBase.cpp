/*
 * Keeps a marker's visibility, place and owner id.
 */
#include "world/indicators/NodeIndicatorBase.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace quarry {

void NodeIndicatorBase::Initialize(const std::string& runtimeId) {
    entityRuntimeId = runtimeId;
}

void NodeIndicatorBase::Show(engine::Vector3 centerPoint) {
    isActive = true;
    // Moved before activation, so the marker does not appear at its former spot.
    GetGameObject().GetTransform().SetPosition(centerPoint);
    GetGameObject().SetActive(true);
}

void NodeIndicatorBase::Hide() {
    isActive = false;
    GetGameObject().SetActive(false);
}

bool NodeIndicatorBase::Clear() {
    // Repeats the steps of Hide instead of calling it, because MergedIndicator's override does
    // nothing once its flag is reset.
    isActive = false;
    GetGameObject().SetActive(false);
    entityRuntimeId.clear();
    return true;
}

}  // namespace quarry
