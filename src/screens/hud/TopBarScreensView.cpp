/*
 * Spreads the top bar's data over three currency panels, an age tag and a settings object, all
 * bound by ReadFields. Each setter skips a part that is not bound, so the others still update. The
 * sub-top-bar is no object of its own: it is the age tag and settings object switched together.
 */
#include "screens/hud/TopBarScreensView.hpp"

#include <cmath>

#include "engine/resources/TemplateFields.hpp"
#include "engine/ui/Button.hpp"

namespace quarry {

namespace {

constexpr double kWholeGoldBelow = 1000.0;

}  // namespace

void TopBarScreensView::Init(std::int32_t levelIndex, AgeType ageType) {
    if (_ageTag) {
        _ageTag->Init(levelIndex, ageType);
    }
    // Runs even without an age tag, so the settings object is shown again by every Init.
    SetVisibilityOfSubTopBar(true);
}

void TopBarScreensView::SetVisibilityOfSubTopBar(bool visible) {
    if (_ageTag) {
        _ageTag->SetActive(visible);
    }
    if (_settingsObject) {
        _settingsObject->SetActive(visible);
    }
}

void TopBarScreensView::SetSoftCurrency(double value) {
    if (_softCurrencyPanel) {
        // Truncating means the bar never rounds gold up: 999.9 is passed on as 999, where rounding
        // would give 1000. From 1000 on the fraction is left for the formatter, so 1234.5 goes
        // through unchanged. Elixir and diamond amounts are passed on uncut at any size.
        _softCurrencyPanel->SetCurrency(value < kWholeGoldBelow ? std::trunc(value) : value);
    }
}

void TopBarScreensView::SetElixirCurrency(double value) {
    if (_elixirCurrencyPanel) {
        _elixirCurrencyPanel->SetCurrency(value);
    }
}

void TopBarScreensView::SetDiamondCurrency(double value) {
    if (_diamondCurrencyPanel) {
        _diamondCurrencyPanel->SetCurrency(value);
    }
}

void TopBarScreensView::OnClick_Settings() {
    OnSettingsClicked.Dispatch();
}

// The result is null both when the panel is unbound and when the panel has no icon bound, so
// callers must check it. The elixir and diamond getters follow the same rule.
std::shared_ptr<engine::RectTransform> TopBarScreensView::GetSoftCurrencyIcon() const {
    return _softCurrencyPanel ? _softCurrencyPanel->icon : nullptr;
}

std::shared_ptr<engine::RectTransform> TopBarScreensView::GetElixirCurrencyIcon() const {
    return _elixirCurrencyPanel ? _elixirCurrencyPanel->icon : nullptr;
}

std::shared_ptr<engine::RectTransform> TopBarScreensView::GetDiamondCurrencyIcon() const {
    return _diamondCurrencyPanel ? _diamondCurrencyPanel->icon : nullptr;
}

void TopBarScreensView::ReadFields(const engine::TemplateFields& fields) {
    MVCView::ReadFields(fields);
    fields.ReadComponentReference<SoftCurrencyPanel>("_softCurrencyPanel",
                                                     [this](const auto& panel) { _softCurrencyPanel = panel; });
    fields.ReadComponentReference<ElixirCurrencyPanel>("_elixirCurrencyPanel",
                                                       [this](const auto& panel) { _elixirCurrencyPanel = panel; });
    fields.ReadComponentReference<DiamondCurrencyPanel>("_diamondCurrencyPanel",
                                                        [this](const auto& panel) { _diamondCurrencyPanel = panel; });
    fields.ReadComponentReference<AgeTagUI>("_ageTag", [this](const auto& tag) { _ageTag = tag; });
    // The raw pointer does not keep the object alive; it relies on the object staying under this
    // view. A settings object without a button can still be shown and hidden, but raises no click.
    fields.ReadReference("_settingsObject", [this](engine::GameObject& object) {
        _settingsObject = &object;
        if (auto button = object.GetComponent<engine::Button>()) {
            static_cast<void>(button->OnClick().Connect([this] { OnClick_Settings(); }));
        }
    });
}

}  // namespace quarry
