/*
 * Writes a reward's amount, in the currency format, into the text that the template's fields
 * supply.
 */
#include "world/info/ResourceRewardUI.hpp"

#include "engine/resources/TemplateFields.hpp"
#include "model/utils/CurrencyUtils.hpp"

namespace quarry {

void ResourceRewardUI::Set(double reward) {
    // Without a text reference the call changes nothing.
    if (_rewardText) {
        _rewardText->SetText(CurrencyUtils::Format(reward));
    }
}

void ResourceRewardUI::ReadFields(const engine::TemplateFields& fields) {
    fields.ReadComponentReference<engine::Text>("_rewardText", [this](const auto& text) { _rewardText = text; });
}

}  // namespace quarry
