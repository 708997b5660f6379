#pragma once

#include <string>
#include <utility>

#include "engine/ui/Graphic.hpp"

namespace engine {

/// A text drawn in its rect in its colour.
class Text final : public Graphic {
public:
    Text() : Graphic(Color::Black()) {}

    [[nodiscard]] const std::string& GetText() const { return text; }
    void SetText(std::string newText) { text = std::move(newText); }
    /// In canvas units.
    [[nodiscard]] int FontSize() const { return fontSize; }
    void SetFontSize(int size) { fontSize = size; }

    /// Fields "color", "raycastTarget", "text", "fontSize".
    void ReadFields(const TemplateFields& fields);

private:
    std::string text;
    int fontSize = 14;
};

}  // namespace engine
