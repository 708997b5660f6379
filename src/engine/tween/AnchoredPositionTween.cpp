/*
 * Carries a two-axis position through ValueTween's three-axis vector: Read fills z with 0 and
 * Write drops it. The constructor makes the rectangle the target too, so one object is both
 * changed and watched.
 */
#include "engine/tween/AnchoredPositionTween.hpp"

#include "engine/ui/RectTransform.hpp"

namespace engine {

AnchoredPositionTween::AnchoredPositionTween(RectTransform& rect, Vector2 end, float duration)
    : ValueTween(duration, {end.x, end.y, 0.0f}), rect(rect) {
    WithTarget(rect);
}

Vector3 AnchoredPositionTween::Read() const {
    const Vector2 position = rect.AnchoredPosition();
    return {position.x, position.y, 0.0f};
}

void AnchoredPositionTween::Write(Vector3 value) {
    rect.SetAnchoredPosition({value.x, value.y});
}

}  // namespace engine
