/*
 * Turns a safe area in pixels into anchor fractions for one child of a canvas. Awake joins the
 * scene's shared group and fits once; later fits come from the group until OnDestroy leaves it.
 */
#include "framework/utility/CanvasSafeArea.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/utility/CanvasSafeAreaGroup.hpp"

namespace quarry {

void CanvasSafeArea::ApplySafeArea() {
    if (!safeAreaTransform || !rectTransform) {
        return;
    }
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    const engine::Vector2 size = rectTransform->RectSize();
    // The scale brings the canvas size to pixels: a width of 960 at scale 2 is 1920, so a safe
    // left edge at 96 becomes anchor 0.05.
    const engine::Vector2 pixels{size.x * scale, size.y * scale};
    if (pixels.x <= 0.0f || pixels.y <= 0.0f) {
        return;
    }
    const engine::Rect safe = group->LastSafeArea();
    safeAreaTransform->SetAnchorMin({safe.min.x / pixels.x, safe.min.y / pixels.y});
    safeAreaTransform->SetAnchorMax({safe.max.x / pixels.x, safe.max.y / pixels.y});
}

void CanvasSafeArea::Awake() {
    group = CanvasSafeAreaGroup::Of(GetGameObject().GetScene());
    canvas = GetGameObject().GetComponent<engine::Canvas>();
    rectTransform = GetGameObject().GetComponent<engine::RectTransform>();
    engine::GameObject* child = GetGameObject().FindChild(kSafeAreaChildName);
    safeAreaTransform = child != nullptr ? child->GetComponent<engine::RectTransform>() : nullptr;
    // Joining comes before fitting: the first fitter makes the group record the safe area that the
    // fit reads.
    group->Add(*this);
    ApplySafeArea();
}

void CanvasSafeArea::OnDestroy() {
    if (group) {
        group->Remove(*this);
    }
}

}  // namespace quarry
