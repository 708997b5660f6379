/*
 * Draws labels into an offscreen picture and judges the text by counting pixels in chosen
 * rectangles. A white sheet is added first and lies under the labels. Screen Y grows upwards, so
 * the first line of an upper-aligned label is near max.y. Where a loop draws one label after
 * another, each has to be removed before the next, or its ink would be counted again.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "engine/sdl/DrawingFixture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "support/UiBuilder.hpp"

namespace {

using testing_support::HueOf;

/// Labels in black on a white sheet, so that ink is any dark pixel.
class TextDrawingTest : public testing_support::DrawingFixture {
protected:
    // Covers the whole picture, so no background colour is counted as ink.
    TextDrawingTest() { ui.Add<engine::Image>("Sheet", {{0, 0}, {kSize.width, kSize.height}}); }

    std::shared_ptr<engine::Text> AddLabel(engine::Rect rect, std::string text, int fontSize = 20) {
        const auto label = ui.Add<engine::Text>("Label", rect)->GetComponent<engine::Text>();
        label->SetText(std::move(text));
        label->SetFontSize(fontSize);
        return label;
    }

    /// Dark pixels in the screen rectangle from `min` to `max`.
    [[nodiscard]] int InkIn(engine::Vector2 min, engine::Vector2 max) const {
        int ink = 0;
        // Half a pixel in from the edge samples the pixel centres: from 40 to 140 that makes 100
        // columns.
        for (float x = min.x + 0.5f; x < max.x; x += 1.0f) {
            for (float y = min.y + 0.5f; y < max.y; y += 1.0f) {
                // Looks at red alone: white has 1 and black 0, but pure blue would count as ink as
                // well.
                ink += At(x, y).r < 0.5f ? 1 : 0;
            }
        }
        return ink;
    }

    testing_support::UiBuilder ui{engine};
};

TEST_F(TextDrawingTest, ALabelInksInsideItsRectangleAndNowhereElse) {
    constexpr engine::Rect kPlace{{40, 100}, {140, 130}};
    // Unwrapped, the text is too long for 100 pixels, so the right edge has to cut it off.
    AddLabel(kPlace, "A long line of gold that runs on past the edge")->SetWrapping(false);
    Draw();
    EXPECT_GT(InkIn(kPlace.min, kPlace.max), 50);
    EXPECT_EQ(InkIn({0, 0}, {static_cast<float>(kSize.width), kPlace.min.y}), 0) << "below";
    EXPECT_EQ(InkIn({0, kPlace.max.y}, {static_cast<float>(kSize.width), static_cast<float>(kSize.height)}), 0)
        << "above";
    EXPECT_EQ(InkIn({kPlace.max.x, kPlace.min.y}, {static_cast<float>(kSize.width), kPlace.max.y}), 0)
        << "past the right edge";
}

TEST_F(TextDrawingTest, WrappingBreaksBetweenWordsOntoMoreLines) {
    constexpr engine::Rect kPlace{{20, 100}, {140, 220}};
    const std::string words = "Mine the rock and carry the gold home";
    // A line of size 20 is about 24 pixels high: ink below that comes from a second line.
    const engine::Vector2 secondLine{kPlace.max.x, kPlace.max.y - 26};
    for (const bool isWrapping : {false, true}) {
        SCOPED_TRACE(isWrapping ? "wrapping" : "one line");
        const auto label = AddLabel(kPlace, words);
        label->SetWrapping(isWrapping);
        Draw();
        const int belowFirstLine = InkIn(kPlace.min, secondLine);
        EXPECT_EQ(belowFirstLine > 0, isWrapping);
        engine.GetScene().Destroy(label->GetGameObject());
        // The sweep is called directly because no frame runs here; it clears the label away before
        // the next pass draws.
        engine.GetScene().SweepDestroyed();
    }
    // Wrapping is off, so ink on a second line can come only from the newline.
    const auto label = AddLabel(kPlace, "Gold\nElixir");
    label->SetWrapping(false);
    Draw();
    EXPECT_GT(InkIn(kPlace.min, secondLine), 0) << "a line break always starts a new line";
}

TEST_F(TextDrawingTest, AlignmentPlacesTheLinesInTheRectangle) {
    struct Case {
        std::string_view name;
        engine::TextAlignment alignment;
        /// Which thirds of the rectangle, left to right and bottom to top, hold ink.
        std::array<bool, 3> columns;
        // Index 0 is the bottom, so the upper left label has its ink in row 2.
        std::array<bool, 3> rows;
    };
    using Align = engine::TextAlignment;
    constexpr std::array kCases{
        Case{"upper left", Align::UpperLeft, {true, false, false}, {false, false, true}},
        Case{"middle centre", Align::MiddleCenter, {false, true, false}, {false, true, false}},
        Case{"lower right", Align::LowerRight, {false, false, true}, {true, false, false}},
    };
    // A square of 240 pixels, so each third is 80 wide or high; for third 1 the column runs from X
    // 80 to 160 and the row from Y 100 to 180.
    constexpr engine::Rect kPlace{{0, 20}, {240, 260}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto label = AddLabel(kPlace, "Ore", 24);
        label->SetAlignment(c.alignment);
        Draw();
        for (int third = 0; third < 3; ++third) {
            const float from = static_cast<float>(third) / 3.0f;
            const float to = static_cast<float>(third + 1) / 3.0f;
            const int column =
                InkIn({kPlace.min.x + from * 240, kPlace.min.y}, {kPlace.min.x + to * 240, kPlace.max.y});
            const int row = InkIn({kPlace.min.x, kPlace.min.y + from * 240}, {kPlace.max.x, kPlace.min.y + to * 240});
            EXPECT_EQ(column > 0, c.columns[static_cast<std::size_t>(third)]) << "column " << third;
            EXPECT_EQ(row > 0, c.rows[static_cast<std::size_t>(third)]) << "row " << third;
        }
        engine.GetScene().Destroy(label->GetGameObject());
        engine.GetScene().SweepDestroyed();
    }
}

TEST_F(TextDrawingTest, ASpriteTagDrawsItsPictureInTheLine) {
    // The file name has to match the name in the tag below.
    WriteSprite("02", {0, 0, 255, 255});
    constexpr engine::Rect kPlace{{20, 100}, {220, 140}};
    AddLabel(kPlace, "<sprite=02> 1.5K");
    Draw();
    int blue = 0;
    int ink = 0;
    for (float x = kPlace.min.x + 0.5f; x < kPlace.max.x; x += 1.0f) {
        for (float y = kPlace.min.y + 0.5f; y < kPlace.max.y; y += 1.0f) {
            // Counted by hue, as InkIn would take blue for ink; the white sheet gives '?' and adds
            // to neither count.
            const char hue = HueOf(At(x, y));
            blue += hue == 'b' ? 1 : 0;
            ink += hue == 'k' ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 100) << "the picture, a line high";
    EXPECT_GT(ink, 20) << "the amount after it";
}

}  // namespace
