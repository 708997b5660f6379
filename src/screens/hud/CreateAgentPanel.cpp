/*
 * Drives the buy-miner panel: ReadFields binds the widgets and sprite names, InitUI connects the
 * button, and a press travels out through BuyAgent. SetCostText is where affordability comes in,
 * since it sets the price, the button and the art in one go. A widget whose reference is unset is
 * skipped, so the rest of the panel still updates.
 */
#include "screens/hud/CreateAgentPanel.hpp"

#include "engine/resources/TemplateFields.hpp"
#include "model/utils/CurrencyUtils.hpp"

namespace quarry {

namespace {

void SetSprite(const std::shared_ptr<engine::Image>& image, const std::string& sprite) {
    if (image) {
        image->SetSprite(sprite);
    }
}

// The colour comes in by value, so replacing its alpha leaves the caller's copy unchanged for the
// next text.
void SetAlpha(const std::shared_ptr<engine::Text>& text, engine::Color color, float alpha) {
    if (text) {
        color.a = alpha;
        text->SetColor(color);
    }
}

}  // namespace

void CreateAgentPanel::InitUI() {
    // The connection is not kept, so nothing here can undo it; the flag stops a repeated InitUI
    // from raising BuyAgent twice per press. It is set only once a button exists, so a call made
    // before that can be repeated.
    if (BuyAgentButton && !hasPressHandler) {
        hasPressHandler = true;
        static_cast<void>(BuyAgentButton->OnClick().Connect([this] { OnBuyAgentButtonClicked(); }));
    }
}

void CreateAgentPanel::SetCostText(double cost, bool canBuy) {
    if (_costTest) {
        // A cost of 123 gives "<sprite=02> 123 ", with the short form's trailing space kept.
        _costTest->SetText("<sprite=02> " + CurrencyUtils::Format(cost));
    }
    if (BuyAgentButton) {
        BuyAgentButton->SetInteractable(canBuy);
    }
    SetInteractableImages(canBuy);
}

void CreateAgentPanel::SetInteractableImages(bool interactable) {
    SetSprite(_imgLvlBg, interactable ? _activeImgLvlBg : _passiveImgLvlBg);
    SetSprite(_imgBg, interactable ? _activeImgBg : _passiveImgBg);
    SetSprite(_imgCharacterIcon, interactable ? _activeImgCharacterIcon : _passiveImgCharacterIcon);
    // Both texts take the level text's colour, so the price never keeps a tint of its own.
    const engine::Color color = _levelText ? _levelText->GetColor() : engine::Color::White();
    // The colour read above may carry the faded alpha of an earlier call. Overwriting it, not
    // multiplying, lets the texts return from 0.3921 to 1 and keeps repeated fading at 0.3921.
    const float alpha = interactable ? 1.0f : kPassiveAlpha;
    SetAlpha(_levelText, color, alpha);
    SetAlpha(_costTest, color, alpha);
}

void CreateAgentPanel::SetLevelText(std::int32_t level) {
    if (_levelText) {
        _levelText->SetText("Level " + std::to_string(level));
    }
}

void CreateAgentPanel::OnBuyAgentButtonClicked() {
    BuyAgent.Dispatch();
}

void CreateAgentPanel::ReadFields(const engine::TemplateFields& fields) {
    fields.ReadComponentReference<engine::Button>("BuyAgentButton",
                                                  [this](const auto& button) { BuyAgentButton = button; });
    fields.ReadComponentReference<engine::Text>("_costTest", [this](const auto& text) { _costTest = text; });
    fields.ReadComponentReference<engine::Text>("_levelText", [this](const auto& text) { _levelText = text; });
    fields.ReadComponentReference<engine::Image>("_imgLvlBg", [this](const auto& image) { _imgLvlBg = image; });
    fields.ReadComponentReference<engine::Image>("_imgBg", [this](const auto& image) { _imgBg = image; });
    fields.ReadComponentReference<engine::Image>("_imgCharacterIcon",
                                                 [this](const auto& image) { _imgCharacterIcon = image; });
    _activeImgLvlBg = fields.ReadString("_activeImgLvlBg", "");
    _activeImgBg = fields.ReadString("_activeImgBg", "");
    _activeImgCharacterIcon = fields.ReadString("_activeImgCharacterIcon", "");
    _passiveImgLvlBg = fields.ReadString("_passiveImgLvlBg", "");
    _passiveImgBg = fields.ReadString("_passiveImgBg", "");
    _passiveImgCharacterIcon = fields.ReadString("_passiveImgCharacterIcon", "");
}

}  // namespace quarry
