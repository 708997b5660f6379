/*
 * Frames the cut-out with four rectangles, working in screen coordinates. Every LateUpdate
 * measures the cover and the cut-out with BoxOf, then gives each piece its share of the rest
 * through Place. No layout is kept between frames, so a moved, resized or hidden cut-out needs no
 * notice. Until all five references are set, nothing is laid out.
 */
#include "screens/tutorial/TutorialMaskCover.hpp"

#include <algorithm>

#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace quarry {

namespace {

struct ScreenBox {
    engine::Vector2 lowerLeft;
    engine::Vector2 upperRight;
};

// Starts from a real corner, not from zero, which would stretch a box away from the origin back to
// it. Taking minimum and maximum makes the corner order irrelevant and gives a rotated rectangle
// its enclosing box.
ScreenBox BoxOf(const engine::RectTransform& rect) {
    const auto corners = rect.ScreenCorners().corners;
    ScreenBox box{corners[0], corners[0]};
    for (const engine::Vector2 corner : corners) {
        box.lowerLeft = {std::min(box.lowerLeft.x, corner.x), std::min(box.lowerLeft.y, corner.y)};
        box.upperRight = {std::max(box.upperRight.x, corner.x), std::max(box.upperRight.y, corner.y)};
    }
    return box;
}

}  // namespace

void TutorialMaskCover::ReadFields(const engine::TemplateFields& fields) {
    fields.ReadComponentReference<engine::RectTransform>("_cutOut", [this](const auto& rect) { _cutOut = rect; });
    fields.ReadComponentReference<engine::RectTransform>("_top", [this](const auto& rect) { _top = rect; });
    fields.ReadComponentReference<engine::RectTransform>("_bottom", [this](const auto& rect) { _bottom = rect; });
    fields.ReadComponentReference<engine::RectTransform>("_left", [this](const auto& rect) { _left = rect; });
    fields.ReadComponentReference<engine::RectTransform>("_right", [this](const auto& rect) { _right = rect; });
}

void TutorialMaskCover::LateUpdate() {
    const auto own = GetGameObject().GetComponent<engine::RectTransform>();
    if (!own || !_cutOut || !_top || !_bottom || !_left || !_right) {
        return;
    }
    const ScreenBox screen = BoxOf(*own);
    // A hidden cut-out shows nothing through: the cover closes over the whole screen.
    const ScreenBox hole = _cutOut->GetGameObject().IsActiveInHierarchy()
                               ? BoxOf(*_cutOut)
                               : ScreenBox{screen.lowerLeft, screen.lowerLeft};
    // Bottom and top take the full width, left and right only the hole's height, so the pieces do
    // not overlap. With a screen of 1000 by 600 and a hole from (400, 200) to (600, 300), bottom
    // is 1000x200, top 1000x300, left 400x100 and right 400x100. An empty hole at the lower left
    // leaves the top piece covering everything.
    Place(*_bottom, screen.lowerLeft, {screen.upperRight.x, hole.lowerLeft.y});
    Place(*_top, {screen.lowerLeft.x, hole.upperRight.y}, screen.upperRight);
    Place(*_left, {screen.lowerLeft.x, hole.lowerLeft.y}, {hole.lowerLeft.x, hole.upperRight.y});
    Place(*_right, {hole.upperRight.x, hole.lowerLeft.y}, {screen.upperRight.x, hole.upperRight.y});
}

void TutorialMaskCover::Place(engine::RectTransform& piece, engine::Vector2 lowerLeft, engine::Vector2 upperRight) {
    // With the pivot at the lower left, the position set below is that corner itself.
    piece.SetPivot({0.0f, 0.0f});
    // A hole reaching past the screen's edge would give a negative size: a left edge at -20 makes
    // the left piece 0 wide.
    piece.SetSize({std::max(0.0f, upperRight.x - lowerLeft.x), std::max(0.0f, upperRight.y - lowerLeft.y)});
    piece.GetTransform().SetPosition({lowerLeft.x, lowerLeft.y, 0.0f});
}

}  // namespace quarry
