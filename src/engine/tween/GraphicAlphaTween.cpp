/*
 * Carries a graphic's alpha in the x of ValueTween's vector; the graphic is also the target.
 */
#include "engine/tween/GraphicAlphaTween.hpp"

#include "engine/ui/Graphic.hpp"

namespace engine {

GraphicAlphaTween::GraphicAlphaTween(Graphic& graphic, float endAlpha, float duration)
    : ValueTween(duration, {endAlpha, 0.0f, 0.0f}), graphic(graphic) {
    WithTarget(graphic);
}

Vector3 GraphicAlphaTween::Read() const {
    return {graphic.GetColor().a, 0.0f, 0.0f};
}

void GraphicAlphaTween::Write(Vector3 value) {
    // Reads the colour afresh on each write, so red, green and blue changed by other code during
    // the fade are kept.
    Color color = graphic.GetColor();
    color.a = value.x;
    graphic.SetColor(color);
}

}  // namespace engine
