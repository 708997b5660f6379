/*
 * Finds the control under a screen point by walking the canvases and their objects in the reverse
 * of drawing order, so the first hit is the one seen on top. World matrices and parent sizes are
 * handed down the walk, which spares each object a climb to its root.
 */
#include "engine/ui/UiRaycaster.hpp"

#include <vector>

#include "engine/camera/Display.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScreenQuad.hpp"

namespace engine {

GameObject* UiRaycaster::FindControlAt(Vector2 screenPoint) {
    const std::vector<const Canvas*>& canvases = drawOrder.Sort(display);
    // Topmost first: the last canvas drawn, and inside it the last object drawn.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        GameObject& object = (*canvas)->GetGameObject();
        const GameObject* parent = object.GetParent();
        const Matrix4x4 parentWorld = parent ? parent->GetTransform().WorldMatrix() : Matrix4x4::Identity();
        // The canvas object starts with a parent size of zero, so its anchors add nothing and its
        // rectangle is its own size.
        if (GameObject* control = FindIn(object, parentWorld, {}, screenPoint)) {
            return control;
        }
    }
    return nullptr;
}

GameObject* UiRaycaster::FindIn(GameObject& object, const Matrix4x4& parentWorld, Vector2 parentSize, Vector2 point) {
    // An inactive object hides its whole subtree from the pointer.
    if (!object.IsActiveSelf()) {
        return nullptr;
    }
    const Matrix4x4 world = parentWorld * object.GetTransform().LocalMatrix();
    const auto rect = object.GetComponent<RectTransform>();
    const Rect local = rect ? rect->LocalRectWithin(parentSize) : Rect{};
    // Children are drawn over their parent, so they are asked first. They are tried even when the
    // point misses this object, since a child may reach outside its parent's rectangle.
    if (GameObject* control = object.FindInChildrenFromLast(
            [&](GameObject& child) { return FindIn(child, world, local.Size(), point); })) {
        return control;
    }
    if (rect && ScreenQuad::Of(local, world).Contains(point) && CatchesRays(object)) {
        return &object;
    }
    return nullptr;
}

bool UiRaycaster::CatchesRays(const GameObject& object) {
    // A graphic that lets rays through does not settle the matter: a canvas group on the same
    // object can still catch them.
    const auto graphic = object.GetComponent<Graphic>();
    if (graphic && graphic->IsActiveAndEnabled() && graphic->IsRaycastTarget()) {
        return true;
    }
    const auto group = object.GetComponent<CanvasGroup>();
    return group && group->IsActiveAndEnabled() && group->BlocksRaycasts();
}

}  // namespace engine
