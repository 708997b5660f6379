/*
 * Shows one card's level, type name, picture and colours on UI parts named by a template.
 * `ReadFields` stores the references to those parts, and the setters then write to them. A part
 * whose reference is null is skipped, so a template may leave some out; a setter called before
 * `ReadFields` has filled its part is likewise skipped and not replayed later.
 */
#include "screens/cards/CardInfoUIElement.hpp"

#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace quarry {
namespace {

// Holds the null check for panels, so callers can pass an unset one.
void Show(engine::GameObject* object, bool visible) {
    if (object) {
        object->SetActive(visible);
    }
}

void Paint(const std::shared_ptr<engine::Image>& image, engine::Color color) {
    if (image) {
        image->SetColor(color);
    }
}

}  // namespace

void CardInfoUIElement::SetLevel(std::int32_t level) {
    // Shows the panel again, which undoes an earlier `DisableLevel`.
    Show(_levelPanel, true);
    if (_levelText) {
        _levelText->SetText(std::to_string(level));
    }
}

void CardInfoUIElement::SetTypeName(std::string typeName) {
    if (_typeText) {
        _typeText->SetText(std::move(typeName));
    }
}

void CardInfoUIElement::SetCardImage(std::string sprite) {
    if (_cardImage) {
        _cardImage->SetSprite(std::move(sprite));
    }
}

// Each colour goes to two images, one of the card and one of its cover, so that both keep the same
// look.
void CardInfoUIElement::SetColor(engine::Color background, engine::Color stroke, engine::Color light) {
    Paint(_cardCoverImage, background);
    Paint(_cardCoverBgImage, background);
    Paint(_cardStrokeImage, stroke);
    Paint(_cardCoverStrokeImage, stroke);
    Paint(_cardLightImage, light);
    Paint(_cardCoverLightImage, light);
}

void CardInfoUIElement::DisableLevel() {
    Show(_levelPanel, false);
}

// Disables the text component itself, whereas `DisableLevel` hides a whole panel. `SetTypeName`
// does not enable it again.
void CardInfoUIElement::DisableTypeName() {
    if (_typeText) {
        _typeText->SetEnabled(false);
    }
}

// Switches from the locked to the open look: the card panel is shown, and both the locked panel
// and the locked cover are hidden.
void CardInfoUIElement::EnableCardPanel() {
    Show(_cardPanel, true);
    Show(_lockedPanel, false);
    Show(_cardLockedCover, false);
}

// The keys must match the field names in the template, leading underscore included.
void CardInfoUIElement::ReadFields(const engine::TemplateFields& fields) {
    ReadPanel(fields, "_cardPanel", _cardPanel);
    ReadPanel(fields, "_lockedPanel", _lockedPanel);
    ReadPanel(fields, "_cardLockedCover", _cardLockedCover);
    ReadPanel(fields, "_levelPanel", _levelPanel);
    ReadPanel(fields, "_upgradePanel", _upgradePanel);
    fields.ReadComponentReference<engine::Text>("_levelText", [this](const auto& text) { _levelText = text; });
    fields.ReadComponentReference<engine::Text>("_typeText", [this](const auto& text) { _typeText = text; });
    fields.ReadComponentReference<engine::Text>("_amountUpgradeText",
                                                [this](const auto& text) { _amountUpgradeText = text; });
    ReadImage(fields, "_cardImage", _cardImage);
    ReadImage(fields, "_upgradeArrowImage", _upgradeArrowImage);
    ReadImage(fields, "_progressImage", _progressImage);
    ReadImage(fields, "_cardCoverImage", _cardCoverImage);
    ReadImage(fields, "_cardStrokeImage", _cardStrokeImage);
    ReadImage(fields, "_cardLightImage", _cardLightImage);
    ReadImage(fields, "_cardStarImage", _cardStarImage);
    ReadImage(fields, "_cardCoverBgImage", _cardCoverBgImage);
    ReadImage(fields, "_cardCoverStrokeImage", _cardCoverStrokeImage);
    ReadImage(fields, "_cardCoverLightImage", _cardCoverLightImage);
    fields.ReadComponentReference<engine::Button>("_button", [this](const auto& button) { _button = button; });
}

// `panel` is a reference to the member pointer, and the lambda writes through it, so the caller
// must pass storage that lives until the callback has run. The pointer is raw and does not keep
// the object alive.
void CardInfoUIElement::ReadPanel(const engine::TemplateFields& fields, std::string_view key,
                                  engine::GameObject*& panel) {
    fields.ReadReference(key, [&panel](engine::GameObject& object) { panel = &object; });
}

// Works like `ReadPanel`, but the image is held by a shared pointer and so shares ownership.
void CardInfoUIElement::ReadImage(const engine::TemplateFields& fields, std::string_view key,
                                  std::shared_ptr<engine::Image>& image) {
    fields.ReadComponentReference<engine::Image>(key, [&image](const auto& found) { image = found; });
}

}  // namespace quarry
