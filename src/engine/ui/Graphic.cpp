/*
 * Works out a graphic's tint when asked: a cross-fade only records its two ends, length and start
 * time, and each read blends them by the clock of the scene's engine. No per-frame update takes
 * part, so the state changes only when a new fade starts.
 */
#include "engine/ui/Graphic.hpp"

#include <algorithm>

#include "engine/loop/Engine.hpp"
#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

namespace {

Color Lerp(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace

Color Graphic::CurrentTint() const {
    // Keeps the division below from a zero length, and the clock from being sought through an
    // object that is not there.
    if (fadeSeconds <= 0.0f || !HasGameObject()) {
        return tintTo;
    }
    const auto elapsed = static_cast<float>(Now(isFadeUnscaled) - fadeStart);
    return Lerp(tintFrom, tintTo, std::clamp(elapsed / fadeSeconds, 0.0f, 1.0f));
}

Color Graphic::TintedColor() const {
    const Color tint = CurrentTint();
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

void Graphic::CrossFadeColor(Color target, float seconds, bool ignoreTimeScale, bool useAlpha) {
    // Taken before the fields it depends on are overwritten, so an interrupted fade goes on from
    // the tint shown: alpha 1 to 0, cut halfway, restarts at 0.5.
    const Color now = CurrentTint();
    if (!useAlpha) {
        target.a = now.a;
    }
    tintFrom = now;
    tintTo = target;
    fadeSeconds = HasGameObject() ? seconds : 0.0f;
    isFadeUnscaled = ignoreTimeScale;
    fadeStart = fadeSeconds > 0.0f ? Now(ignoreTimeScale) : 0.0;
}

double Graphic::Now(bool unscaled) const {
    const Clock& clock = GetGameObject().GetScene().GetEngine().GetClock();
    return unscaled ? clock.UnscaledTime() : clock.Time();
}

void Graphic::ReadGraphicFields(const TemplateFields& fields) {
    color = fields.ReadColor("color", color);
    isRaycastTarget = fields.ReadBool("raycastTarget", isRaycastTarget);
}

}  // namespace engine
