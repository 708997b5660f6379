/*
 * Fills one wheel slot with its gift and collects the UI parts it is shown with. The id, type and
 * angle are kept for later queries, while the amount and sprite go straight to the text and icon.
 */
#include "screens/spin/GiftItemUI.hpp"

#include "engine/resources/TemplateFields.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace quarry {

void GiftItemUI::Init(std::string configId, std::string amountText, std::string sprite, SpinWheelGiftType giftType,
                      int angle) {
    _configId = std::move(configId);
    _giftType = giftType;
    _angle = angle;
    // The amount and sprite are not stored, so a part that is still unset at this point does not
    // receive them later; the references have to be set before Init.
    if (_txtAmount) {
        _txtAmount->SetText(std::move(amountText));
    }
    if (_icon) {
        _icon->SetSprite(std::move(sprite));
    }
}

void GiftItemUI::ReadFields(const engine::TemplateFields& fields) {
    fields.ReadComponentReference<engine::Text>("_txtAmount", [this](const auto& text) { _txtAmount = text; });
    fields.ReadComponentReference<engine::Image>("_icon", [this](const auto& icon) { _icon = icon; });
    fields.ReadComponentReference<engine::RectTransform>("_rectTransform",
                                                         [this](const auto& rect) { _rectTransform = rect; });
    // Not used by this class itself; GiftItemSelectedUI changes its alpha to show and hide the
    // copy.
    fields.ReadComponentReference<engine::CanvasGroup>("_canvasGroup",
                                                       [this](const auto& group) { _canvasGroup = group; });
}

}  // namespace quarry
