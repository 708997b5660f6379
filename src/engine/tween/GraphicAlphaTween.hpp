#pragma once

#include "engine/tween/ValueTween.hpp"

namespace engine {

class Graphic;

/// Fades an image or a text: moves the alpha of its colour. Made by `TweenRunner`; tied to the graphic.
class GraphicAlphaTween final : public ValueTween {
public:
    GraphicAlphaTween(Graphic& graphic, float endAlpha, float duration);

private:
    [[nodiscard]] Vector3 Read() const override;
    void Write(Vector3 value) override;

    Graphic& graphic;
};

}  // namespace engine
