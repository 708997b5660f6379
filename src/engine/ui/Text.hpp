#pragma once

#include <string>
#include <utility>

#include "engine/ui/Graphic.hpp"
#include "engine/ui/TextAlignment.hpp"

namespace engine {

/// A text drawn in its rect in its colour, cut at the rect's edges. A tag `<sprite=NAME>` in it draws the image
/// of that name, a line high, where the tag stands (see `TextRuns`).
class Text final : public Graphic {
public:
    Text() : Graphic(Color::Black()) {}

    [[nodiscard]] const std::string& GetText() const { return text; }
    void SetText(std::string newText) { text = std::move(newText); }
    /// In canvas units.
    [[nodiscard]] int FontSize() const { return fontSize; }
    void SetFontSize(int size) { fontSize = size; }
    [[nodiscard]] TextAlignment Alignment() const { return alignment; }
    void SetAlignment(TextAlignment newAlignment) { alignment = newAlignment; }
    /// Whether lines break between words to stay within the rect's width (true unless set); a line break in the
    /// text always starts a new line.
    [[nodiscard]] bool IsWrapping() const { return isWrapping; }
    void SetWrapping(bool wrapping) { isWrapping = wrapping; }

    /// Fields "color", "raycastTarget", "text", "fontSize", "alignment" ("UpperLeft" ... "MiddleCenter" ...
    /// "LowerRight"), "wrap".
    void ReadFields(const TemplateFields& fields);

private:
    std::string text;
    int fontSize = 14;
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool isWrapping = true;
};

}  // namespace engine
