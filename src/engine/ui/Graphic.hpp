#pragma once

#include "engine/math/Color.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

class TemplateFields;

/// What images and texts share: a colour (its alpha is the graphic's opacity), a tint that buttons cross-fade,
/// and whether the graphic catches pointer rays, so that the pointer over it counts as over a control.
class Graphic : public Component {
public:
    // --- Colour ---
    [[nodiscard]] Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    /// The tint now, from the cross-fade's start, target and the time gone since it began; white until faded.
    [[nodiscard]] Color CurrentTint() const;
    /// The colour times the current tint, channel by channel: what is drawn, before canvas-group alphas.
    [[nodiscard]] Color TintedColor() const;
    /// Fades the tint from where it is now to `target` in `seconds`, counted in unscaled time when
    /// `ignoreTimeScale`; without `useAlpha` the tint keeps its alpha. 0 seconds (the instant form), or a graphic
    /// that is not on an object, takes the target at once.
    void CrossFadeColor(Color target, float seconds, bool ignoreTimeScale, bool useAlpha);

    // --- Pointer ---
    [[nodiscard]] bool IsRaycastTarget() const { return isRaycastTarget; }
    void SetRaycastTarget(bool target) { isRaycastTarget = target; }

protected:
    explicit Graphic(Color color) : color(color) {}
    /// Fields "color" ([r, g, b, a]) and "raycastTarget".
    void ReadGraphicFields(const TemplateFields& fields);

private:
    [[nodiscard]] double Now(bool unscaled) const;

    Color color;
    Color tintFrom = Color::White();
    Color tintTo = Color::White();
    double fadeStart = 0.0;
    float fadeSeconds = 0.0f;
    bool isFadeUnscaled = true;
    bool isRaycastTarget = true;
};

}  // namespace engine
