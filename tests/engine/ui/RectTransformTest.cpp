/*
 * Checks where rectangles land on the screen, given anchors, pivot, anchored position and size,
 * and how they react when the display, pivot, transform or active state changes. A helper creates
 * each placed rectangle under a parent, and expected results are written in screen pixels with y
 * growing upwards. Sizes are added to the span between the anchors, so a negative size on a
 * stretched rectangle means margins.
 */
#include "engine/ui/RectTransform.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/camera/Display.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "support/UiBuilder.hpp"

namespace {

using engine::Rect;
using engine::Vector2;

// Compares two opposite corners, the lowest and the highest, which describes the quad fully only
// while it is not rotated.
void ExpectScreenRect(const engine::ScreenQuad& quad, Rect expected) {
    EXPECT_NEAR(quad.corners[0].x, expected.min.x, 1e-3f);
    EXPECT_NEAR(quad.corners[0].y, expected.min.y, 1e-3f);
    EXPECT_NEAR(quad.corners[2].x, expected.max.x, 1e-3f);
    EXPECT_NEAR(quad.corners[2].y, expected.max.y, 1e-3f);
}

class RectTransformTest : public testing::Test {
public:
    std::shared_ptr<engine::RectTransform> AddPlaced(engine::GameObject& parent, Vector2 anchorMin, Vector2 anchorMax,
                                                     Vector2 pivot, Vector2 anchored, Vector2 size) {
        const auto rect = parent.CreateChild("Placed")->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
        rect->SetPivot(pivot);
        rect->SetAnchoredPosition(anchored);
        rect->SetSize(size);
        return rect;
    }

    // Must stay above the builder, which is constructed from it.
    engine::Engine engine;
    testing_support::UiBuilder ui{engine};
};

// Anchors are fractions of the parent, position and size are in canvas units, and the expected
// rectangle is in pixels as its lowest and highest corner.
struct PlacementCase {
    const char* name;
    float scaleFactor;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 anchored;
    Vector2 size;
    Rect screen;
};

class RectTransformPlacementTest : public RectTransformTest, public testing::WithParamInterface<PlacementCase> {};

// The display is the 1080 x 1920 portrait screen a headless run starts with.
TEST_P(RectTransformPlacementTest, LandsOnScreenWhereItsAnchorsPivotAndSizePutIt) {
    const PlacementCase& c = GetParam();
    ui.canvas->GetComponent<engine::Canvas>()->SetScaleFactor(c.scaleFactor);
    const auto rect = AddPlaced(*ui.canvas, c.anchorMin, c.anchorMax, c.pivot, c.anchored, c.size);

    ExpectScreenRect(rect->ScreenCorners(), c.screen);
    // The anchored position reads back in canvas units, unaffected by the scale factor.
    EXPECT_EQ(rect->AnchoredPosition(), c.anchored);
}

// For "stretched_with_margins" the size is 1080 - 20 by 1920 - 40, or 1060 x 1880. Pivot {0, 1}
// sits at the parent's top left plus {4, -8}, at {4, 1912}, so the rectangle spans 4 to 1064 and
// 32 to 1912. For "scaled_canvas" offset and size double: the centre is {540 + 20, 960 + 40} and
// the size 200 x 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectTransformPlacementTest,
    testing::Values(
        PlacementCase{
            "centred", 1, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {200, 100}, {{450, 930}, {650, 1030}}},
        PlacementCase{
            "top_right_corner", 1, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100}, {{970, 1810}, {1070, 1910}}},
        PlacementCase{
            "stretched_with_margins", 1, {0, 0}, {1, 1}, {0, 1}, {4, -8}, {-20, -40}, {{4, 32}, {1064, 1912}}},
        PlacementCase{"lower_half", 1, {0, 0}, {1, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {{0, 0}, {1080, 960}}},
        PlacementCase{
            "scaled_canvas", 2, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {100, 50}, {{460, 950}, {660, 1050}}}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

TEST_F(RectTransformTest, ChildrenOfAStretchedParentFollowWhenTheDisplayChangesSize) {
    const auto panel = AddPlaced(*ui.canvas, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-80, -80});
    const auto corner = AddPlaced(panel->GetGameObject(), {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100});

    // The panel becomes 1920 - 80 by 1080 - 80 around the centre, so it ends at {1880, 1040}. The
    // corner's pivot sits 10 units inside that, at {1870, 1030}, although nothing was set on
    // either rectangle.
    engine.GetDisplay().SetPixelSize(1920, 1080);

    ExpectScreenRect(panel->ScreenCorners(), {{40, 40}, {1880, 1040}});
    ExpectScreenRect(corner->ScreenCorners(), {{1770, 930}, {1870, 1030}});
    EXPECT_EQ(corner->AnchoredPosition(), (Vector2{-10, -10}));
}

TEST_F(RectTransformTest, ChangingThePivotKeepsTheAnchoredPositionAndMovesTheRectangle) {
    const auto rect = AddPlaced(*ui.canvas, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100});

    // The pivot point stays at the screen centre {540, 960}. It was the middle of the rectangle
    // and is now its lower left corner, so the rectangle shifts by half its size, {100, 50}.
    rect->SetPivot({0, 0});

    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{0, 0}));
    ExpectScreenRect(rect->ScreenCorners(), {{540, 960}, {740, 1060}});
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheRectangleAndItsAnchoredPosition) {
    const auto rect = AddPlaced(*ui.canvas, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100});

    rect->GetTransform().SetPosition({700, 800, 0});

    // Measured from the anchor at the screen centre: 700 - 540 = 160 and 800 - 960 = -160.
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{160, -160}));
    ExpectScreenRect(rect->ScreenCorners(), {{600, 750}, {800, 850}});
}

TEST_F(RectTransformTest, ATemplatesAnchoredPositionIsAppliedWhenTheObjectFirstWakes) {
    const auto hidden = ui.canvas->CreateChild("Hidden");
    hidden->SetActive(false);
    const auto rect = hidden->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition({30, 40});
    // While the object is inactive the anchored position is stored, but the transform has not been
    // moved yet.
    EXPECT_EQ(hidden->GetTransform().LocalPosition(), (engine::Vector3{}));

    hidden->SetActive(true);

    // The screen centre {540, 960} plus {30, 40}, applied by the activation itself with no frame
    // run in between.
    EXPECT_EQ(hidden->GetTransform().Position(), (engine::Vector3{570, 1000, 0}));
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{30, 40}));
}

TEST_F(RectTransformTest, RotationAndScaleOfTheObjectTurnAndSqueezeItsScreenQuad) {
    const auto rect = AddPlaced(*ui.canvas, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100});
    rect->GetTransform().SetLocalEulerAngles({0, 0, 90});
    // Turned by 90 degrees, the 200 x 100 rectangle reaches 100 up and down but 50 to the sides,
    // so a point 90 above the centre is inside and one 90 to the right is outside.
    EXPECT_TRUE(rect->ScreenCorners().Contains({540, 960 + 90}));
    EXPECT_FALSE(rect->ScreenCorners().Contains({540 + 90, 960}));

    rect->GetTransform().SetLocalScale({0, 0, 1});
    // Scaled to zero, the quad shrinks to a point and must contain nothing, not even its own
    // centre.
    EXPECT_FALSE(rect->ScreenCorners().Contains({540, 960}));
}

}  // namespace
