#pragma once

#include "engine/math/Vector2.hpp"
#include "engine/tween/ValueTween.hpp"

namespace engine {

class RectTransform;

/// Moves a user-interface rectangle's anchored position. Made by `TweenRunner`; tied to the rectangle.
class AnchoredPositionTween final : public ValueTween {
public:
    AnchoredPositionTween(RectTransform& rect, Vector2 end, float duration);

private:
    [[nodiscard]] Vector3 Read() const override;
    void Write(Vector3 value) override;

    RectTransform& rect;
};

}  // namespace engine
