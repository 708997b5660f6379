#pragma once

#include "engine/math/Vector2.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/ScreenQuad.hpp"

namespace engine {

class TemplateFields;

/// Placement of a user-interface object in its parent's rectangle. Anchors are fractions of the parent's
/// rectangle (min at the lower left, max at the upper right); the pivot is a fraction of this rectangle; the
/// anchored position is the pivot's offset from the anchors' reference point (the point between the anchors
/// that the pivot names), in canvas units; the size is added to the anchors' span.
///
/// The object's `Transform` holds the placement: its local position is the pivot's place in the parent's own
/// space (the parent's pivot at the origin), so world positions of user-interface objects are screen pixels and
/// moving the transform moves the rectangle. Changing the anchors, pivot or size keeps the anchored position;
/// children keep theirs when this rectangle changes. An object without a rect transform above counts as a
/// rectangle of no size at its origin.
/// Warning: the placement is written into the transform when the component wakes (or is first changed on an
/// awake object); until then the transform keeps its own position.
class RectTransform final : public Component {
public:
    // --- Layout ---
    [[nodiscard]] Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    [[nodiscard]] Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    [[nodiscard]] Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 newPivot);
    /// Read back from the transform, so a move of the transform shows here.
    [[nodiscard]] Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    [[nodiscard]] Vector2 Size() const { return size; }
    void SetSize(Vector2 newSize);

    // --- Rectangle ---
    /// The rectangle's width and height in canvas units: the anchors' span of the parent plus the size.
    [[nodiscard]] Vector2 RectSize() const;
    /// The rectangle in the object's own space (the pivot at the origin).
    [[nodiscard]] Rect LocalRect() const;
    /// The same in a parent rectangle of the given size: for walks over a tree that know it already.
    [[nodiscard]] Rect LocalRectWithin(Vector2 parentSize) const;
    /// The rectangle on screen, in pixels.
    [[nodiscard]] ScreenQuad ScreenCorners() const;

    /// Fields "anchorMin", "anchorMax", "pivot", "anchoredPosition", "size", each [x, y].
    void ReadFields(const TemplateFields& fields);

protected:
    void Awake() override;

private:
    [[nodiscard]] bool IsPlaced() const { return isPlaced && HasGameObject(); }
    [[nodiscard]] Rect ParentRect() const;
    [[nodiscard]] Vector2 AnchorReferenceWithin(const Rect& parent) const;
    [[nodiscard]] Vector2 AnchoredPositionWithin(const Rect& parent) const;
    void PlaceWithin(const Rect& parent, Vector2 anchored);
    /// Runs `change` on the layout fields, then places the object and its children again.
    template <typename Change>
    void Relayout(Change change);
    /// This object's part of a change of its parent's rectangle from `before` to `after`.
    void FollowParent(const Rect& before, const Rect& after);
    void LetChildrenFollow(const Rect& before, const Rect& after) const;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 size{100.0f, 100.0f};
    /// As last set: read back exactly while the transform still stands where it was put for it.
    Vector2 anchoredPosition{};
    Vector2 placedAt{};
    Vector2 placedReference{};
    bool isPlaced = false;
};

}  // namespace engine
