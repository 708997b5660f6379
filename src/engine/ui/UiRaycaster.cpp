#include "engine/ui/UiRaycaster.hpp"

#include <algorithm>

#include "engine/camera/Display.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScreenQuad.hpp"

namespace engine {

namespace {

template <typename Siblings>
std::size_t IndexAmong(const Siblings& siblings, const GameObject& object) {
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), &object) - siblings.begin());
}

/// The sibling index of each object from the scene's root down to `object`: comparing two paths compares the
/// objects' places in hierarchy order.
void WriteHierarchyPath(const GameObject& object, std::vector<std::size_t>& path) {
    path.clear();
    for (const GameObject* current = &object; current; current = current->GetParent()) {
        const GameObject* parent = current->GetParent();
        path.push_back(parent ? IndexAmong(parent->GetChildren(), *current)
                              : IndexAmong(current->GetScene().RootObjects(), *current));
    }
    std::reverse(path.begin(), path.end());
}

}  // namespace

GameObject* UiRaycaster::FindControlAt(Vector2 screenPoint) {
    SortCanvasesInDrawOrder();
    // Topmost first: the last canvas drawn, and inside it the last object drawn.
    for (auto drawn = drawOrder.rbegin(); drawn != drawOrder.rend(); ++drawn) {
        GameObject& object = drawn->canvas->GetGameObject();
        const GameObject* parent = object.GetParent();
        const Matrix4x4 parentWorld = parent ? parent->GetTransform().WorldMatrix() : Matrix4x4::Identity();
        if (GameObject* control = FindIn(object, parentWorld, {}, screenPoint)) {
            return control;
        }
    }
    return nullptr;
}

void UiRaycaster::SortCanvasesInDrawOrder() {
    std::size_t count = 0;
    for (const Canvas* canvas : display.Canvases()) {
        if (canvas->IsMarkedForDestruction() || !canvas->IsTopLevel()) {
            continue;
        }
        if (count == drawOrder.size()) {
            drawOrder.emplace_back();
        }
        drawOrder[count].canvas = canvas;
        ++count;
    }
    drawOrder.resize(count);
    if (count < 2) {
        return;
    }
    for (DrawnCanvas& drawn : drawOrder) {
        WriteHierarchyPath(drawn.canvas->GetGameObject(), drawn.hierarchyPath);
    }
    std::sort(drawOrder.begin(), drawOrder.end(), [](const DrawnCanvas& a, const DrawnCanvas& b) {
        if (a.canvas->SortOrder() != b.canvas->SortOrder()) {
            return a.canvas->SortOrder() < b.canvas->SortOrder();
        }
        return a.hierarchyPath < b.hierarchyPath;
    });
}

GameObject* UiRaycaster::FindIn(GameObject& object, const Matrix4x4& parentWorld, Vector2 parentSize, Vector2 point) {
    if (!object.IsActiveSelf()) {
        return nullptr;
    }
    const Matrix4x4 world = parentWorld * object.GetTransform().LocalMatrix();
    const auto rect = object.GetComponent<RectTransform>();
    const Rect local = rect ? rect->LocalRectWithin(parentSize) : Rect{};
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
    const auto graphic = object.GetComponent<Graphic>();
    if (graphic && graphic->IsActiveAndEnabled() && graphic->IsRaycastTarget()) {
        return true;
    }
    const auto group = object.GetComponent<CanvasGroup>();
    return group && group->IsActiveAndEnabled() && group->BlocksRaycasts();
}

}  // namespace engine
