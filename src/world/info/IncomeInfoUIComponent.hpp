#pragma once

#include <memory>

#include "engine/scene/Component.hpp"
#include "engine/ui/Text.hpp"

namespace engine {
class TemplateFields;
}  // namespace engine

namespace quarry {

/// The gold a station or the forge earns per tick, on its panel.
class IncomeInfoUIComponent final : public engine::Component {
public:
    /// Writes the income in the game's short form.
    void SetIncome(double income);
    void Show();
    void Hide();

    [[nodiscard]] const std::shared_ptr<engine::Text>& IncomeText() const { return _incomeText; }

    /// Reads "_incomeText" (a path to a text).
    void ReadFields(const engine::TemplateFields& fields);

private:
    std::shared_ptr<engine::Text> _incomeText;
};

}  // namespace quarry
