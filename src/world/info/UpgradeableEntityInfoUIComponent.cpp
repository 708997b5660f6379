/*
 * Shows an upgrade offer and passes presses of its button to one callback. `Initialize` stores the
 * callback and connects the click listener, and `Clear` undoes both, so the two belong in pairs.
 * `UpdateUI` can run again for each new offer; it writes the button state and texts, then leaves
 * the two bars to `ShowBars`. Parts missing from the template are skipped one by one.
 */
#include "world/info/UpgradeableEntityInfoUIComponent.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "gameplay/upgrades/UpgradeDataContainer.hpp"
#include "model/utils/CurrencyUtils.hpp"

namespace quarry {

namespace {

/// How far the level stands between two multiplier levels, in single precision.
float Fraction(std::int32_t level, std::int32_t from, std::int32_t to) {
    // Both differences are cast before dividing, since integer division would drop the fraction.
    // The two levels must differ. From 10 to 25, level 16 gives 6 / 15 = 0.4.
    return static_cast<float>(level - from) / static_cast<float>(to - from);
}

}  // namespace

void UpgradeableEntityInfoUIComponent::Initialize(std::function<void()> upgradeButtonClickedCallback) {
    OnUpgradeButtonClickedCallback = std::move(upgradeButtonClickedCallback);
    // A stored listener id means the click is already connected, so a second call swaps the
    // callback without making one press count twice. The listener goes through
    // `UpgradeButtonClicked`, which reads the callback at the time of the press.
    if (const auto button = Button(); button && !clickListener) {
        clickListener = button->OnClick().Connect([this] { UpgradeButtonClicked(); });
    }
}

void UpgradeableEntityInfoUIComponent::UpgradeButtonClicked() {
    if (OnUpgradeButtonClickedCallback) {
        OnUpgradeButtonClickedCallback();
    }
}

void UpgradeableEntityInfoUIComponent::Clear() {
    if (const auto button = Button(); button && clickListener) {
        button->OnClick().Disconnect(*clickListener);
    }
    // The id is dropped even when the button is gone, so a later `Initialize` can connect again.
    clickListener.reset();
    OnUpgradeButtonClickedCallback = nullptr;
}

void UpgradeableEntityInfoUIComponent::UpdateUI(const UpgradeDataContainer& offer) {
    if (const auto button = Button()) {
        // Whether the gold suffices is decided by whoever fills the offer; nothing is compared
        // here.
        button->SetInteractable(offer.hasEnoughSoftCurrency);
    }
    if (_upgradeCostText) {
        // The cost is rounded down before formatting, so 149.9 is shown from 149.
        _upgradeCostText->SetText(CurrencyUtils::Format(std::floor(offer.tempUpgradeCost)));
    }
    if (_upgradeLevelAmountText) {
        _upgradeLevelAmountText->SetText("+" + std::to_string(offer.tempUpgradeAmount));
    }
    ShowBars(offer);
}

void UpgradeableEntityInfoUIComponent::ShowBars(const UpgradeDataContainer& offer) {
    // These values stay when there is no next multiplier level: a full bar and no preview.
    float level = 1.0f;
    float preview = 0.0f;
    if (offer.nextMultiplierLevel) {
        const std::int32_t from = offer.previousMultiplierLevel;
        level = Fraction(offer.currentLevel, from, *offer.nextMultiplierLevel);
        // Only the preview is clamped, because a purchase may pass the next multiplier level. From
        // 10 to 25 at level 16, buying 3 gives 9 / 15 = 0.6, while buying 20 gives 26 / 15 and is
        // held at 1.
        preview = std::clamp(Fraction(offer.currentLevel + offer.upgradeAmount, from, *offer.nextMultiplierLevel), 0.0f,
                             1.0f);
    }
    if (_upgradeProgressImage) {
        _upgradeProgressImage->SetFillAmount(level);
    }
    if (_tempProgressImage) {
        _tempProgressImage->SetFillAmount(preview);
    }
}

void UpgradeableEntityInfoUIComponent::Open() {
    GetGameObject().SetActive(true);
}

void UpgradeableEntityInfoUIComponent::Hide() {
    GetGameObject().SetActive(false);
}

std::shared_ptr<engine::Button> UpgradeableEntityInfoUIComponent::Button() const {
    return _upgradeButton ? _upgradeButton->Button() : nullptr;
}

void UpgradeableEntityInfoUIComponent::ReadFields(const engine::TemplateFields& fields) {
    fields.ReadComponentReference<UIMultiGraphicButton>("_upgradeButton",
                                                        [this](const auto& button) { _upgradeButton = button; });
    fields.ReadComponentReference<engine::Text>("_upgradeCostText",
                                                [this](const auto& text) { _upgradeCostText = text; });
    fields.ReadComponentReference<engine::Text>("_upgradeLevelAmountText",
                                                [this](const auto& text) { _upgradeLevelAmountText = text; });
    fields.ReadComponentReference<engine::Image>("_upgradeProgressImage",
                                                 [this](const auto& image) { _upgradeProgressImage = image; });
    fields.ReadComponentReference<engine::Image>("_tempProgressImage",
                                                 [this](const auto& image) { _tempProgressImage = image; });
}

}  // namespace quarry
