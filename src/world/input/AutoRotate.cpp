#include "world/input/AutoRotate.hpp"

#include "engine/loop/Engine.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"

namespace quarry {

void AutoRotate::Update() {
    const float seconds = GetGameObject().GetScene().GetEngine().GetClock().DeltaTime();
    engine::Transform& transform = GetTransform();
    // The turn is applied after the current rotation, so it goes about the object's own axes.
    transform.SetLocalRotation(transform.LocalRotation() * engine::Quaternion::FromEuler(_direction * seconds));
}

void AutoRotate::ReadFields(const engine::TemplateFields& fields) {
    _direction = fields.ReadVector3("_direction", _direction);
}

}  // namespace quarry
