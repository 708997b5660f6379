/*
 * Shows or hides an income figure by switching its own object, and writes the amount into the text
 * that the template's fields supply.
 */
#include "world/info/IncomeInfoUIComponent.hpp"

#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "model/utils/CurrencyUtils.hpp"

namespace quarry {

void IncomeInfoUIComponent::SetIncome(double income) {
    // Without a text reference the amount is dropped without an error.
    if (_incomeText) {
        _incomeText->SetText(CurrencyUtils::Format(income));
    }
}

void IncomeInfoUIComponent::Show() {
    GetGameObject().SetActive(true);
}

void IncomeInfoUIComponent::Hide() {
    GetGameObject().SetActive(false);
}

void IncomeInfoUIComponent::ReadFields(const engine::TemplateFields& fields) {
    fields.ReadComponentReference<engine::Text>("_incomeText", [this](const auto& text) { _incomeText = text; });
}

}  // namespace quarry
