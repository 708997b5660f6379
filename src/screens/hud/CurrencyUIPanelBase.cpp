/*
 * Formats a currency amount into the text that ReadFields binds; until that reference is set,
 * SetCurrency drops the amount without storing it.
 */
#include "screens/hud/CurrencyUIPanelBase.hpp"

#include "engine/resources/TemplateFields.hpp"
#include "model/utils/CurrencyUtils.hpp"

namespace quarry {

void CurrencyUIPanelBase::SetCurrency(double value) {
    if (_text) {
        _text->SetText(CurrencyUtils::Format(value));
    }
}

void CurrencyUIPanelBase::ReadFields(const engine::TemplateFields& fields) {
    fields.ReadComponentReference<engine::Text>("_text", [this](const auto& text) { _text = text; });
}

}  // namespace quarry
