/*
 * Derives world placement by walking up the parent chain on every call; nothing is cached, so a
 * change to an ancestor shows in the next read, and deep hierarchies cost more.
 */
#include "engine/scene/Transform.hpp"

#include "engine/scene/GameObject.hpp"

namespace engine {

Matrix4x4 Transform::LocalMatrix() const {
    return Matrix4x4::TRS(localPosition, localRotation, localScale);
}

Matrix4x4 Transform::WorldMatrix() const {
    const Transform* parent = Parent();
    return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Transform* Transform::Parent() const {
    GameObject* parent = owner.GetParent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = Parent();
    // Stored relative to the current parent, so the object still follows later moves of that
    // parent.
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quaternion& world) {
    const Transform* parent = Parent();
    // World rotation is parent * local, so the parent's inverse must be multiplied from the left.
    localRotation = parent ? parent->Rotation().Inverse() * world : world;
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    if (!parent) {
        return localScale;
    }
    const Vector3 p = parent->LossyScale();
    return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

}  // namespace engine
