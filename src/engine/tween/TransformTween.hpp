#pragma once

#include <cstdint>

#include "engine/tween/ValueTween.hpp"

namespace engine {

class Transform;

/// Which placement of a transform a tween moves.
enum class TransformProperty : std::uint8_t { Position = 0, LocalPosition = 1, LocalScale = 2, LocalRotation = 3 };

/// How a rotation tween goes round: each axis by less than half a turn, or the whole way from the current angles
/// to the end angles as numbers (an end of -2160 degrees turns six times backwards).
enum class RotationMode : std::uint8_t { Shortest = 0, FullWay = 1 };

/// Moves a position, the local scale or the local rotation (Euler degrees) of a scene object's transform.
/// Made by `TweenRunner`; tied to the transform's object.
class TransformTween final : public ValueTween {
public:
    TransformTween(Transform& transform, TransformProperty property, Vector3 end, float duration,
                   RotationMode rotationMode = RotationMode::Shortest);

private:
    [[nodiscard]] Vector3 Read() const override;
    void Write(Vector3 value) override;
    [[nodiscard]] Vector3 EndFrom(Vector3 start, Vector3 requestedEnd) const override;

    Transform& transform;
    TransformProperty property;
    RotationMode rotationMode;
};

}  // namespace engine
