#pragma once

#include "engine/scene/Component.hpp"

namespace engine {

class Display;
class TemplateFields;

/// The root of a user-interface tree: the objects with rect transforms below it are laid out and drawn on screen.
///
/// A top-level canvas (no enabled canvas above it) covers the whole display: it gives its object a rect
/// transform when it has none, sizes it to the display's pixels divided by the scale factor, stands it over the
/// display (world positions below it are screen pixels) and fits it again when the display changes size. A
/// canvas below another is an ordinary part of the outer one.
///
/// Order: top-level canvases are drawn by ascending sort order, and in the scene's hierarchy order (parents
/// before children, earlier siblings before later ones) where their sort orders are equal; inside a canvas an
/// object is drawn before its children and after its earlier siblings. What is drawn later lies on top.
/// Warning: a top-level canvas stands in world space, so its parents must be unrotated, unscaled and without rect
/// transforms.
class Canvas final : public Component {
public:
    [[nodiscard]] int SortOrder() const { return sortOrder; }
    void SetSortOrder(int order) { sortOrder = order; }
    /// Screen pixels per canvas unit; 1 unless set.
    [[nodiscard]] float ScaleFactor() const { return scaleFactor; }
    /// A factor that is not above 0 is refused with a warning.
    void SetScaleFactor(float factor);
    /// True when no enabled canvas stands above this one (an object holds one canvas).
    [[nodiscard]] bool IsTopLevel() const;
    /// Covers the display again (the display calls it when its size changes); only a top-level canvas moves.
    void FitToDisplay();

    /// Fields "sortOrder", "scaleFactor".
    void ReadFields(const TemplateFields& fields);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] Display& GetDisplay() const;

    int sortOrder = 0;
    float scaleFactor = 1.0f;
};

}  // namespace engine
