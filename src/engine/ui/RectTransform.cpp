/*
 * Turns anchors, pivot, size and anchored position into a local position on the transform, and
 * reads the anchored position back from there. Until Awake places the object, setters only store
 * values; afterwards a layout change measures the old state, applies the change, places the object
 * again and passes the old and new rectangles down to the children. Rectangles are computed from
 * the layout fields up the parent chain and are not cached.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

namespace {

Vector2 Lerp(Vector2 from, Vector2 to, Vector2 t) {
    return {from.x + (to.x - from.x) * t.x, from.y + (to.y - from.y) * t.y};
}

}  // namespace

void RectTransform::Awake() {
    if (!isPlaced) {
        // The parent's rectangle depends on its layout fields and not on its transform, so the
        // parent need not have been placed yet.
        PlaceWithin(ParentRect(), anchoredPosition);
    }
}

template <typename Change>
void RectTransform::Relayout(Change change) {
    if (!IsPlaced()) {
        change();
        return;
    }
    // The anchored position and old rectangle must be measured before the change: the transform
    // still stands relative to the old anchors and pivot, and measuring it against new ones would
    // give a different offset.
    const Rect parent = ParentRect();
    const Vector2 anchored = AnchoredPositionWithin(parent);
    const Rect before = LocalRectWithin(parent.Size());
    change();
    PlaceWithin(parent, anchored);
    const Rect after = LocalRectWithin(parent.Size());
    // Children are placed relative to this pivot, so an equal rectangle leaves their positions
    // right and the walk down can stop.
    if (after != before) {
        LetChildrenFollow(before, after);
    }
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    Relayout([&] { anchorMin = anchor; });
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    Relayout([&] { anchorMax = anchor; });
}

void RectTransform::SetPivot(Vector2 newPivot) {
    Relayout([&] { pivot = newPivot; });
}

void RectTransform::SetSize(Vector2 newSize) {
    Relayout([&] { size = newSize; });
}

Vector2 RectTransform::AnchoredPosition() const {
    return IsPlaced() ? AnchoredPositionWithin(ParentRect()) : anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    if (IsPlaced()) {
        PlaceWithin(ParentRect(), position);
    } else {
        anchoredPosition = position;
    }
}

Vector2 RectTransform::RectSize() const {
    return LocalRect().Size();
}

Rect RectTransform::LocalRect() const {
    return LocalRectWithin(ParentRect().Size());
}

// Only the parent's size matters here, not its position. With anchors 0 and 1, a parent 800 wide,
// size -20 and pivot 0.5, the width is 780 and x runs from -390 to 390.
Rect RectTransform::LocalRectWithin(Vector2 parentSize) const {
    const Vector2 extent{(anchorMax.x - anchorMin.x) * parentSize.x + size.x,
                         (anchorMax.y - anchorMin.y) * parentSize.y + size.y};
    const Vector2 min{-pivot.x * extent.x, -pivot.y * extent.y};
    return {min, {min.x + extent.x, min.y + extent.y}};
}

ScreenQuad RectTransform::ScreenCorners() const {
    return ScreenQuad::Of(LocalRect(), GetTransform().WorldMatrix());
}

// Climbs recursively, since the parent's own rectangle needs its parent's; the climb ends at an
// object with no parent or whose parent has no rect transform, which yields an empty rectangle at
// the origin.
Rect RectTransform::ParentRect() const {
    const GameObject* parent = HasGameObject() ? GetGameObject().GetParent() : nullptr;
    const auto parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return parentRect ? parentRect->LocalRect() : Rect{};
}

// With the parent's x from -400 to 400, anchors 0.25 and 0.75 and pivot 0.25, low is -200, high is
// 200 and the reference is -100. When both anchors coincide, the pivot makes no difference.
Vector2 RectTransform::AnchorReferenceWithin(const Rect& parent) const {
    const Vector2 parentSize = parent.Size();
    const Vector2 low{parent.min.x + parentSize.x * anchorMin.x, parent.min.y + parentSize.y * anchorMin.y};
    const Vector2 high{parent.min.x + parentSize.x * anchorMax.x, parent.min.y + parentSize.y * anchorMax.y};
    return Lerp(low, high, pivot);
}

Vector2 RectTransform::AnchoredPositionWithin(const Rect& parent) const {
    const Vector2 reference = AnchorReferenceWithin(parent);
    const Vector3 local = GetTransform().LocalPosition();
    // While neither the transform nor the reference has moved, the stored value is returned,
    // because adding the reference and subtracting it again can lose float digits. After a move,
    // the offset comes from the transform.
    if (local.x == placedAt.x && local.y == placedAt.y && reference == placedReference) {
        return anchoredPosition;
    }
    return {local.x - reference.x, local.y - reference.y};
}

void RectTransform::PlaceWithin(const Rect& parent, Vector2 anchored) {
    const Vector2 reference = AnchorReferenceWithin(parent);
    Transform& transform = GetTransform();
    const Vector3 local = transform.LocalPosition();
    // Layout owns x and y only; the depth set on the transform is kept.
    transform.SetLocalPosition({reference.x + anchored.x, reference.y + anchored.y, local.z});
    anchoredPosition = anchored;
    placedAt = {reference.x + anchored.x, reference.y + anchored.y};
    placedReference = reference;
    isPlaced = true;
}

void RectTransform::FollowParent(const Rect& before, const Rect& after) {
    if (!IsPlaced()) {
        return;
    }
    // Measured against the parent's old rectangle, which the current local position still belongs
    // to.
    const Vector2 anchored = AnchoredPositionWithin(before);
    const Rect ownBefore = LocalRectWithin(before.Size());
    PlaceWithin(after, anchored);
    const Rect ownAfter = LocalRectWithin(after.Size());
    // An object whose two anchors coincide keeps its size when the parent is resized, so its
    // children need no new placement.
    if (ownAfter != ownBefore) {
        LetChildrenFollow(ownBefore, ownAfter);
    }
}

void RectTransform::LetChildrenFollow(const Rect& before, const Rect& after) const {
    for (GameObject* child : GetGameObject().GetChildren()) {
        if (const auto childRect = child->GetComponent<RectTransform>()) {
            childRect->FollowParent(before, after);
        }
    }
}

void RectTransform::ReadFields(const TemplateFields& fields) {
    // Plain stores without a new placement: values read before Awake reach the transform there.
    anchorMin = fields.ReadVector2("anchorMin", anchorMin);
    anchorMax = fields.ReadVector2("anchorMax", anchorMax);
    pivot = fields.ReadVector2("pivot", pivot);
    anchoredPosition = fields.ReadVector2("anchoredPosition", anchoredPosition);
    size = fields.ReadVector2("size", size);
}

}  // namespace engine
