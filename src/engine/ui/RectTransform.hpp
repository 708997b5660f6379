#pragma once

#include "engine/math/Vector2.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

class TemplateFields;

/// Placement of a user-interface object in its parent's rectangle. Anchors are fractions of the parent's
/// rectangle (min at the lower left, max at the upper right); the pivot is a fraction of this rectangle; the
/// anchored position is the pivot's offset from the anchors' reference point, in canvas units; the size is added
/// to the anchors' span.
class RectTransform final : public Component {
public:
    [[nodiscard]] Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 anchor) { anchorMin = anchor; }
    [[nodiscard]] Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 anchor) { anchorMax = anchor; }
    [[nodiscard]] Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 newPivot) { pivot = newPivot; }
    [[nodiscard]] Vector2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vector2 position) { anchoredPosition = position; }
    [[nodiscard]] Vector2 Size() const { return size; }
    void SetSize(Vector2 newSize) { size = newSize; }

    /// Fields "anchorMin", "anchorMax", "pivot", "anchoredPosition", "size", each [x, y].
    void ReadFields(const TemplateFields& fields);

private:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 size{100.0f, 100.0f};
};

}  // namespace engine
