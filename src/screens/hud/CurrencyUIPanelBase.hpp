#pragma once

#include <memory>

#include "engine/scene/Component.hpp"
#include "engine/ui/Text.hpp"

namespace engine {
class TemplateFields;
}  // namespace engine

namespace quarry {

/// A currency total on the top bar.
class CurrencyUIPanelBase : public engine::Component {
public:
    /// The text shows the amount in the game's short form ("123 ", "1.23 K").
    virtual void SetCurrency(double value);
    [[nodiscard]] const std::shared_ptr<engine::Text>& Text() const { return _text; }

    /// Reads "_text", a path to the amount's text.
    void ReadFields(const engine::TemplateFields& fields);

private:
    std::shared_ptr<engine::Text> _text;
};

}  // namespace quarry
