/*
 * Fills in the icon's rectangle from the template; the coin-fly view skips an item whose rectangle
 * is still null.
 */
#include "screens/coinfly/RewardCurrencyAnimationPoolableItem.hpp"

#include "engine/resources/TemplateFields.hpp"

namespace quarry {

void RewardCurrencyAnimationPoolableItem::ReadFields(const engine::TemplateFields& fields) {
    fields.ReadComponentReference<engine::RectTransform>("iconRectTransform",
                                                         [this](const auto& rect) { iconRectTransform = rect; });
}

}  // namespace quarry
