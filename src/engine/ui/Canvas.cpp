/*
 * Fits a top-level canvas to the display through its rect transform. The canvas registers with the
 * display while enabled and fits itself on enabling, on a change of scale factor and whenever
 * FitToDisplay is called. Awake makes sure there is a rect transform, without which FitToDisplay
 * does nothing.
 */
#include "engine/ui/Canvas.hpp"

#include <string>

#include "engine/camera/Display.hpp"
#include "engine/log/Log.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

void Canvas::SetScaleFactor(float factor) {
    // Written as a negated comparison so that NaN is refused along with zero and negative factors;
    // the factor is later a divisor.
    if (!(factor > 0.0f)) {
        Log::Warning("Canvas", "refused a scale factor of " + std::to_string(factor) + "; keeping " +
                                   std::to_string(scaleFactor));
        return;
    }
    scaleFactor = factor;
    if (IsActiveAndEnabled()) {
        FitToDisplay();
    }
}

// The search starts at the parent, so the canvas never finds itself, and it passes over canvases
// above that are not active and enabled.
bool Canvas::IsTopLevel() const {
    for (const GameObject* above = GetGameObject().GetParent(); above; above = above->GetParent()) {
        if (const auto canvas = above->GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled()) {
            return false;
        }
    }
    return true;
}

void Canvas::FitToDisplay() {
    const auto rect = GetGameObject().GetComponent<RectTransform>();
    if (!rect || !IsTopLevel()) {
        return;
    }
    const Display& display = GetDisplay();
    const auto width = static_cast<float>(display.PixelWidth());
    const auto height = static_cast<float>(display.PixelHeight());
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({0.0f, 0.0f});
    // Size and scale cancel out: on a 1920 by 1080 display with factor 2 the rect is 960 by 540
    // units, and the local scale of 2 set below stretches it back over all the pixels.
    rect->SetSize({width / scaleFactor, height / scaleFactor});
    // Placed through the rect transform, which owns the position of its object (parents without rect transforms
    // make the anchored position the local position).
    const Vector3 pivotOnScreen{width * rect->Pivot().x, height * rect->Pivot().y, 0.0f};
    const GameObject* parent = GetGameObject().GetParent();
    const Vector3 local = parent ? parent->GetTransform().InverseTransformPoint(pivotOnScreen) : pivotOnScreen;
    rect->SetAnchoredPosition({local.x, local.y});
    GetTransform().SetLocalRotation(Quaternion::Identity());
    GetTransform().SetLocalScale({scaleFactor, scaleFactor, 1.0f});
}

void Canvas::Awake() {
    if (!GetGameObject().GetComponent<RectTransform>()) {
        GetGameObject().AddComponent<RectTransform>();
    }
}

// Fits on each enabling, because SetScaleFactor only stores the factor while the canvas is
// inactive.
void Canvas::OnEnable() {
    GetDisplay().AddCanvas(*this);
    FitToDisplay();
}

void Canvas::OnDisable() {
    GetDisplay().RemoveCanvas(*this);
}

Display& Canvas::GetDisplay() const {
    return GetGameObject().GetScene().GetEngine().GetDisplay();
}

void Canvas::ReadFields(const TemplateFields& fields) {
    sortOrder = fields.ReadInt("sortOrder", sortOrder);
    // Goes through the setter so that a bad factor in a template is refused too and the present
    // one kept.
    SetScaleFactor(fields.ReadFloat("scaleFactor", scaleFactor));
}

}  // namespace engine
