/*
 * Carries a canvas group's alpha in the x of ValueTween's vector, with y and z left at 0. The
 * group written to is also the tween's target.
 */
#include "engine/tween/CanvasGroupAlphaTween.hpp"

#include "engine/ui/CanvasGroup.hpp"

namespace engine {

CanvasGroupAlphaTween::CanvasGroupAlphaTween(CanvasGroup& group, float endAlpha, float duration)
    : ValueTween(duration, {endAlpha, 0.0f, 0.0f}), group(group) {
    WithTarget(group);
}

Vector3 CanvasGroupAlphaTween::Read() const {
    return {group.Alpha(), 0.0f, 0.0f};
}

void CanvasGroupAlphaTween::Write(Vector3 value) {
    group.SetAlpha(value.x);
}

}  // namespace engine
