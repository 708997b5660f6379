/*
 * Moves one of four transform properties, chosen at construction, through ValueTween's vector.
 * Read and Write switch on the same property, so both always work in the same space, and EndFrom
 * adjusts the end of a rotation to the start it is given.
 */
#include "engine/tween/TransformTween.hpp"

#include <cmath>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

namespace {

/// The same angle within half a turn of `start`.
float NearestTurn(float start, float angle) {
    // The remainder lies between -180 and 180: from 350 to 10 it is 20, giving an end of 370, so
    // the turn goes 20 degrees forward and not 340 back.
    const float difference = std::remainder(angle - start, 360.0f);
    return start + difference;
}

}  // namespace

TransformTween::TransformTween(Transform& transform, TransformProperty property, Vector3 end, float duration,
                               RotationMode rotationMode)
    : ValueTween(duration, end), transform(transform), property(property), rotationMode(rotationMode) {
    // The key is the owning object and not the transform, so IsTiedTo answers for the object.
    WithTarget(transform.Owner());
}

Vector3 TransformTween::Read() const {
    switch (property) {
        case TransformProperty::Position:
            return transform.Position();
        case TransformProperty::LocalPosition:
            return transform.LocalPosition();
        case TransformProperty::LocalScale:
            return transform.LocalScale();
        case TransformProperty::LocalRotation:
            return transform.LocalEulerAngles();
    }
    return {};
}

void TransformTween::Write(Vector3 value) {
    switch (property) {
        case TransformProperty::Position:
            transform.SetPosition(value);
            break;
        case TransformProperty::LocalPosition:
            transform.SetLocalPosition(value);
            break;
        case TransformProperty::LocalScale:
            transform.SetLocalScale(value);
            break;
        case TransformProperty::LocalRotation:
            transform.SetLocalEulerAngles(value);
            break;
    }
}

Vector3 TransformTween::EndFrom(Vector3 start, Vector3 requestedEnd) const {
    // Positions and scales have no turns to shorten, and FullWay needs the angles as plain numbers
    // to keep its extra turns.
    if (property != TransformProperty::LocalRotation || rotationMode == RotationMode::FullWay) {
        return requestedEnd;
    }
    return {NearestTurn(start.x, requestedEnd.x), NearestTurn(start.y, requestedEnd.y),
            NearestTurn(start.z, requestedEnd.z)};
}

}  // namespace engine
