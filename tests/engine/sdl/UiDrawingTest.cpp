/*
 * Builds user interface objects, draws them and reads single pixels back to check their place, hue
 * and brightness. A test puts objects under a canvas, calls Draw and then samples points with At,
 * so a change to the scene can be seen in the samples after another Draw. Points are counted from
 * the lower left corner with y upwards. The tests that run a table of cases share one scene
 * between them, so they destroy and sweep what a case made before the next one starts.
 */
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "engine/sdl/DrawingFixture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiRaycaster.hpp"
#include "support/UiBuilder.hpp"

namespace {

using testing_support::HueOf;
using testing_support::IsBackground;
using testing_support::kBlue;
using testing_support::kGreen;
using testing_support::kRed;

class UiDrawingTest : public testing_support::DrawingFixture {
protected:
    // The rectangle is given by its two corners, lower left and upper right, not by a corner and a
    // size. The image has no sprite, so unless the caller sets one it shows as a plain area of the
    // colour.
    std::shared_ptr<engine::Image> AddImage(engine::GameObject& parent, engine::Rect rect, engine::Color color) {
        const auto image = ui.Add<engine::Image>(parent, "Image", rect)->GetComponent<engine::Image>();
        image->SetColor(color);
        return image;
    }

    /// A full-screen image of one colour on a top-level canvas of its own.
    std::shared_ptr<engine::GameObject> AddCanvasOfColor(engine::Color color, int sortOrder) {
        // In front of a dot `engine` is the fixture's object, in front of `::` it is the
        // namespace. Name lookup before `::` passes over objects, so the two do not clash.
        const auto canvas = engine.GetScene().CreateGameObject("Layer");
        canvas->AddComponent<engine::Canvas>()->SetSortOrder(sortOrder);
        AddImage(*canvas, {{0, 0}, {kSize.width, kSize.height}}, color);
        return canvas;
    }

    /// Whether the rectangle from `min` to `max` is covered in the colour's hue while a margin of three pixels
    /// around it shows the background.
    void ExpectCovers(engine::Vector2 min, engine::Vector2 max, char hue) {
        // Samples sit a pixel and a half inside the edges, which leaves room for rounding or
        // blending at the border. Two opposite corners, the upper left one and the centre are
        // read, so a rectangle that is shifted, too small or cut off at one of these misses a
        // sample.
        constexpr float kInset = 1.5f;
        for (const engine::Vector2 inside :
             {engine::Vector2{min.x + kInset, min.y + kInset}, engine::Vector2{max.x - kInset, max.y - kInset},
              engine::Vector2{min.x + kInset, max.y - kInset},
              engine::Vector2{(min.x + max.x) / 2, (min.y + max.y) / 2}}) {
            EXPECT_EQ(HueOf(At(inside)), hue) << "inside at " << inside.x << ", " << inside.y;
        }
        // These points lie beside the middle of each side and catch a rectangle that is too large.
        // The expected rectangle has to stay more than three pixels from the edge of the picture,
        // or a point falls outside it.
        constexpr float kMargin = 3.0f;
        for (const engine::Vector2 outside : {engine::Vector2{min.x - kMargin, (min.y + max.y) / 2},
                                              engine::Vector2{max.x + kMargin, (min.y + max.y) / 2},
                                              engine::Vector2{(min.x + max.x) / 2, min.y - kMargin},
                                              engine::Vector2{(min.x + max.x) / 2, max.y + kMargin}}) {
            EXPECT_TRUE(IsBackground(At(outside))) << "outside at " << outside.x << ", " << outside.y;
        }
    }

    /// An 8 x 8 picture whose upper half is `top` and lower half `bottom`.
    static void WriteBandedSprite(const std::string& name, SDL_Color top, SDL_Color bottom) {
        // The file goes where sprites are looked up by bare name: a `name` of "Bands" is written
        // as Sprites/Bands.png and then set with SetSprite("Bands").
        const std::filesystem::path file = engine::Resources::Root() / "Sprites" / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        // SDL counts rows from the top, so y = 0 starts the upper half here, while the points
        // given to At count from the bottom. The two bands of four rows fill the eight rows
        // without a gap.
        const SDL_Rect upper{0, 0, 8, 4};
        const SDL_Rect lower{0, 4, 8, 4};
        SDL_FillRect(surface, &upper, SDL_MapRGBA(surface->format, top.r, top.g, top.b, top.a));
        SDL_FillRect(surface, &lower, SDL_MapRGBA(surface->format, bottom.r, bottom.g, bottom.b, bottom.a));
        // ASSERT_EQ returns from the function it stands in, which is why this helper has to return
        // void. A failure here ends the helper but not the test that called it.
        ASSERT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
    }

    // Base classes are built before members, so the fixture's engine already exists when the
    // builder receives it.
    testing_support::UiBuilder ui{engine};
};

TEST_F(UiDrawingTest, AnImageCoversTheRectangleItsAnchorsGiveIt) {
    struct Case {
        std::string_view name;
        engine::Vector2 anchorMin;
        engine::Vector2 anchorMax;
        // The point of the rectangle, as a fraction of its size, that anchoredPosition puts in
        // place.
        engine::Vector2 pivot;
        engine::Vector2 anchoredPosition;
        // Counts on top of the span between the anchors. Where both anchors coincide it is the
        // rectangle's own size, and where they are apart a negative value leaves a margin.
        engine::Vector2 size;
        engine::Vector2 expectedMin;
        engine::Vector2 expectedMax;
    };
    // The expected corners hold for a picture of 240 x 320. Upper right: the pivot lands on (240 -
    // 10, 320 - 20) = (230, 300), and taking off 60 x 30 gives the lower corner (170, 270).
    // Stretched: 240 - 20 = 220 wide and 320 - 40 = 280 high about the centre (120, 160), so it
    // runs from (10, 20) to (230, 300). Another picture size needs new numbers here.
    constexpr std::array kCases{
        Case{"lower left", {0, 0}, {0, 0}, {0, 0}, {20, 30}, {50, 40}, {20, 30}, {70, 70}},
        Case{"upper right, pivot at its corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {60, 30}, {170, 270}, {230, 300}},
        Case{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {100, 150}, {140, 170}},
        Case{"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20}, {230, 300}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto object = ui.canvas->CreateChild("Plate");
        const auto rect = object->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin(c.anchorMin);
        rect->SetAnchorMax(c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetSize(c.size);
        rect->SetAnchoredPosition(c.anchoredPosition);
        object->AddComponent<engine::Image>()->SetColor(kRed);
        Draw();
        ExpectCovers(c.expectedMin, c.expectedMax, 'r');
        // A plate left in the scene would be drawn along with those of later cases and could
        // colour the points where they expect background.
        engine.GetScene().Destroy(*object);
        engine.GetScene().SweepDestroyed();
    }
}

TEST_F(UiDrawingTest, AFillAmountShowsThatPartOfTheImage) {
    struct Case {
        std::string_view name;
        engine::ImageFillMethod method;
        float amount;
        /// Points as fractions of the image across and up.
        std::array<engine::Vector2, 2> filled;
        std::array<engine::Vector2, 2> empty;
    };
    using Method = engine::ImageFillMethod;
    // The radial cases run clockwise from twelve o'clock: a quarter fills the upper right
    // quadrant, and three quarters leave just the upper left one empty. The sample points lie
    // close to both sides of the dividing lines, so a turn the other way or from another start
    // fails.
    constexpr std::array kCases{
        Case{"half from the left",
             Method::Horizontal,
             0.5f,
             {{{0.1f, 0.5f}, {0.45f, 0.9f}}},
             {{{0.55f, 0.5f}, {0.9f, 0.1f}}}},
        Case{"a quarter from the bottom",
             Method::Vertical,
             0.25f,
             {{{0.5f, 0.1f}, {0.9f, 0.2f}}},
             {{{0.5f, 0.3f}, {0.1f, 0.9f}}}},
        Case{"a quarter turn from the top",
             Method::Radial,
             0.25f,
             {{{0.6f, 0.9f}, {0.9f, 0.6f}}},
             {{{0.4f, 0.9f}, {0.9f, 0.4f}}}},
        Case{"three quarters of a turn",
             Method::Radial,
             0.75f,
             {{{0.1f, 0.4f}, {0.6f, 0.1f}}},
             {{{0.1f, 0.6f}, {0.4f, 0.9f}}}},
        Case{"nothing", Method::Horizontal, 0.0f, {}, {{{0.1f, 0.1f}, {0.9f, 0.9f}}}},
    };
    // The place is 160 pixels wide and high. Half from the left therefore ends at x = 120, and the
    // fractions 0.45 and 0.55 read x = 112 and x = 128, eight pixels to either side of that edge.
    constexpr engine::Rect kPlace{{40, 60}, {200, 220}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto image = AddImage(*ui.canvas, kPlace, kGreen);
        image->SetFillMethod(c.method);
        image->SetFillAmount(c.amount);
        Draw();
        const auto pointAt = [&](engine::Vector2 fraction) {
            return engine::Vector2{kPlace.min.x + fraction.x * kPlace.Size().x,
                                   kPlace.min.y + fraction.y * kPlace.Size().y};
        };
        // The case with nothing filled leaves `filled` at its default, two points at (0, 0). They
        // are placeholders and not expectations, so they must be skipped.
        if (c.amount > 0.0f) {
            for (const engine::Vector2 fraction : c.filled) {
                EXPECT_EQ(HueOf(At(pointAt(fraction))), 'g') << fraction.x << ", " << fraction.y;
            }
        }
        for (const engine::Vector2 fraction : c.empty) {
            EXPECT_TRUE(IsBackground(At(pointAt(fraction)))) << fraction.x << ", " << fraction.y;
        }
        engine.GetScene().Destroy(image->GetGameObject());
        engine.GetScene().SweepDestroyed();
    }
}

TEST_F(UiDrawingTest, AMainTextureOffsetShiftsTheSpriteAndWrapsItRound) {
    struct Case {
        std::string_view name;
        engine::Vector2 offset;
        /// The hue at a tenth, four tenths, six tenths and nine tenths of the way up.
        std::array<char, 4> hues;
    };
    // A point at height u shows the picture at u + offset, taken within one repeat. With 0.25 the
    // heights 0.1, 0.4, 0.6 and 0.9 read 0.35, 0.65, 0.85 and 1.15, which wraps to 0.15: blue,
    // red, red, blue. With -0.25 the lowest reads -0.15, which wraps to 0.85 and is red.
    constexpr std::array kCases{
        Case{"none: blue below, red above", {0.0f, 0.0f}, {'b', 'b', 'r', 'r'}},
        Case{"half a repeat: the halves swap", {0.0f, 0.5f}, {'r', 'r', 'b', 'b'}},
        Case{"a quarter: red in the middle, blue wrapped round", {0.0f, 0.25f}, {'b', 'r', 'r', 'b'}},
        Case{"below zero: its part within one repeat", {0.0f, -0.25f}, {'r', 'b', 'b', 'r'}},
        Case{"across only: the bands stay", {0.3f, 0.0f}, {'b', 'b', 'r', 'r'}},
    };
    WriteBandedSprite("Bands", {255, 0, 0, 255}, {0, 0, 255, 255});
    constexpr engine::Rect kPlace{{40, 60}, {200, 260}};
    // None of the heights falls on a change of band. The nearest ones, 0.4 and 0.6, keep a tenth
    // of the height, 20 pixels, from the middle, so smoothing between the bands does not reach
    // them.
    constexpr std::array kUps{0.1f, 0.4f, 0.6f, 0.9f};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // White as the image's colour lets the sprite's own red and blue come through, so the hue
        // read back belongs to the picture.
        const auto image = AddImage(*ui.canvas, kPlace, engine::Color::White());
        image->SetSprite("Bands");
        image->SetMainTextureOffset(c.offset);
        Draw();
        for (std::size_t i = 0; i < kUps.size(); ++i) {
            const engine::Vector2 point{kPlace.min.x + 0.5f * kPlace.Size().x,
                                        kPlace.min.y + kUps[i] * kPlace.Size().y};
            EXPECT_EQ(HueOf(At(point)), c.hues[i]) << "at " << kUps[i] << " of the way up";
        }
        engine.GetScene().Destroy(image->GetGameObject());
        engine.GetScene().SweepDestroyed();
    }
}

TEST_F(UiDrawingTest, CanvasesDrawBySortOrderThenHierarchyAndHitsFindTheTopOne) {
    struct Case {
        std::string_view name;
        int firstOrder;
        int secondOrder;
        /// 'r' when the first canvas made lies on top, 'g' for the second.
        char top;
    };
    constexpr std::array kCases{
        Case{"layer 6 made before layer 0", 6, 0, 'r'},
        Case{"layer 0 made before layer 6", 0, 6, 'g'},
        Case{"equal orders: the later sibling", 0, 0, 'g'},
    };
    // The builder's own canvas goes first, so that just the two canvases of a case compete for the
    // top place. AddCanvasOfColor names its parent itself and does not need that canvas.
    engine.GetScene().Destroy(*ui.canvas);
    engine.GetScene().SweepDestroyed();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto first = AddCanvasOfColor(kRed, c.firstOrder);
        const auto second = AddCanvasOfColor(kGreen, c.secondOrder);
        Draw();
        const engine::Vector2 middle{kSize.width / 2.0f, kSize.height / 2.0f};
        EXPECT_EQ(HueOf(At(middle)), c.top);
        // Drawing and hit testing have to agree on what lies on top, so both are asked about the
        // same point.
        engine::UiRaycaster raycaster(engine.GetDisplay());
        const engine::GameObject* hit = raycaster.FindControlAt(middle);
        ASSERT_NE(hit, nullptr);
        // The hit is the image object, and the canvas it belongs to is its parent. Comparing
        // parents is needed because the images of both canvases bear the same name.
        EXPECT_EQ(hit->GetParent(), c.top == 'r' ? first.get() : second.get());
        engine.GetScene().Destroy(*first);
        engine.GetScene().Destroy(*second);
        engine.GetScene().SweepDestroyed();
    }
}

TEST_F(UiDrawingTest, ACanvasGroupFadesEverythingBelowIt) {
    const auto panel = ui.Add<engine::CanvasGroup>("Panel", {{0, 0}, {kSize.width, kSize.height}});
    const auto group = panel->GetComponent<engine::CanvasGroup>();
    // The image hangs two levels below the group, under an object without a group of its own, so
    // the fade has to pass through the hierarchy and not just to direct children.
    const auto child = ui.Add(*panel, "Inner", {{20, 20}, {120, 120}});
    AddImage(*child, {{0, 0}, {100, 100}}, engine::Color::White());
    const engine::Vector2 inside{70, 70};

    group->SetAlpha(0.0f);
    Draw();
    EXPECT_TRUE(IsBackground(At(inside)));

    group->SetAlpha(0.5f);
    Draw();
    const float background = engine::FrameRenderer::kBackground.r;
    // White at half strength over the background: half of the background's red plus half of 1. A
    // background red of 0.2, for instance, would give 0.6.
    EXPECT_NEAR(At(inside).r, 0.5f * background + 0.5f, 0.02f);

    // The alpha stays at 0.5 here, so full white can come from the disabled group alone.
    group->SetEnabled(false);
    Draw();
    EXPECT_NEAR(At(inside).r, 1.0f, 0.01f) << "a disabled group fades nothing";
}

TEST_F(UiDrawingTest, AButtonTintsItsImageByItsState) {
    const auto object = ui.Add<engine::Image, engine::Button>("Buy", {{20, 20}, {120, 60}});
    const auto button = object->GetComponent<engine::Button>();
    // Without a fade the new tint applies at once. With a longer one the picture drawn right after
    // the change could still show a mix of two tints.
    button->SetFadeDuration(0.0f);
    engine::ButtonTints tints;
    // The other tints keep their defaults, and the first check relies on the normal one leaving
    // the image white. The point (70, 40) is the centre of the button.
    tints.disabled = kBlue;
    button->SetTints(tints);
    Draw();
    EXPECT_NEAR(At(70, 40).r, 1.0f, 0.01f) << "white while normal";
    button->SetInteractable(false);
    Draw();
    EXPECT_EQ(HueOf(At(70, 40)), 'b');
}

TEST_F(UiDrawingTest, InactiveObjectsAndDisabledImagesAreNotDrawn) {
    // The two ways of hiding differ: the first switches off the whole object, the second just its
    // image component. Both rectangles are tested in one drawing and lie apart, so each centre,
    // (35, 35) and (125, 35), speaks for one of them.
    const auto hidden = AddImage(*ui.canvas, {{10, 10}, {60, 60}}, kRed);
    hidden->GetGameObject().SetActive(false);
    const auto disabled = AddImage(*ui.canvas, {{100, 10}, {150, 60}}, kRed);
    disabled->SetEnabled(false);
    Draw();
    EXPECT_TRUE(IsBackground(At(35, 35)));
    EXPECT_TRUE(IsBackground(At(125, 35)));
}

}  // namespace
