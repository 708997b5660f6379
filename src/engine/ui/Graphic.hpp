#pragma once

#include "engine/math/Color.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

class TemplateFields;

/// What images and texts share: a colour (its alpha is the graphic's opacity) and whether the graphic catches
/// pointer rays, so that the pointer over it counts as over a control.
class Graphic : public Component {
public:
    [[nodiscard]] Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    [[nodiscard]] bool IsRaycastTarget() const { return isRaycastTarget; }
    void SetRaycastTarget(bool target) { isRaycastTarget = target; }

protected:
    explicit Graphic(Color color) : color(color) {}
    /// Fields "color" ([r, g, b, a]) and "raycastTarget".
    void ReadGraphicFields(const TemplateFields& fields);

private:
    Color color;
    bool isRaycastTarget = true;
};

}  // namespace engine
