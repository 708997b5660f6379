#pragma once

#include "engine/math/Matrix4x4.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector3.hpp"

namespace engine {

class GameObject;

/// Placement of a scene object relative to its parent: local position, rotation (kept as a quaternion, read and
/// written also as Euler degrees) and scale. World values are derived from the parent chain on request.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    // --- Local placement ---
    [[nodiscard]] Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 position) { localPosition = position; }
    [[nodiscard]] Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quaternion& rotation) { localRotation = rotation; }
    [[nodiscard]] Vector3 LocalEulerAngles() const { return localRotation.ToEuler(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation = Quaternion::FromEuler(degrees); }
    [[nodiscard]] Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 scale) { localScale = scale; }

    // --- World placement ---
    [[nodiscard]] Matrix4x4 LocalMatrix() const;
    [[nodiscard]] Matrix4x4 WorldMatrix() const;
    [[nodiscard]] Vector3 Position() const { return WorldMatrix().Translation(); }
    void SetPosition(Vector3 world);
    [[nodiscard]] Quaternion Rotation() const;
    void SetRotation(const Quaternion& world);
    /// The world scale, ignoring any skew a rotated non-uniform parent adds.
    [[nodiscard]] Vector3 LossyScale() const;
    /// A point of this object's local space in world space.
    [[nodiscard]] Vector3 TransformPoint(Vector3 local) const { return WorldMatrix().MultiplyPoint(local); }
    /// A world point in this object's local space.
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const {
        return WorldMatrix().InverseAffine().MultiplyPoint(world);
    }

    // --- Hierarchy ---
    [[nodiscard]] Transform* Parent() const;
    [[nodiscard]] GameObject& Owner() const { return owner; }

private:
    GameObject& owner;
    Vector3 localPosition{};
    Quaternion localRotation{};
    Vector3 localScale{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
