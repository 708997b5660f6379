#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/screen/MVCScreenView.hpp"
#include "model/enums/AgeType.hpp"
#include "screens/hud/AgeTagUI.hpp"
#include "screens/hud/DiamondCurrencyPanel.hpp"
#include "screens/hud/ElixirCurrencyPanel.hpp"
#include "screens/hud/SoftCurrencyPanel.hpp"
#include "toolkit/Signal.hpp"

namespace engine {
class TemplateFields;
}  // namespace engine

namespace quarry {

/// The top bar: the three currency totals, and the sub-top-bar of the age tag and the settings button.
class TopBarScreensView final : public MVCScreenView<> {
public:
    toolkit::Signal<> OnSettingsClicked;

    /// The age tag shows the level and age, then the sub-top-bar is shown.
    void Init(std::int32_t levelIndex, AgeType ageType);
    /// The age tag and the settings button together.
    void SetVisibilityOfSubTopBar(bool visible);
    /// Below 1000 the amount is first cut to a whole number, toward zero.
    void SetSoftCurrency(double value);
    void SetElixirCurrency(double value);
    void SetDiamondCurrency(double value);
    /// Raises `OnSettingsClicked`; the settings button calls it.
    void OnClick_Settings();

    [[nodiscard]] std::shared_ptr<engine::RectTransform> GetSoftCurrencyIcon() const;
    [[nodiscard]] std::shared_ptr<engine::RectTransform> GetElixirCurrencyIcon() const;
    [[nodiscard]] std::shared_ptr<engine::RectTransform> GetDiamondCurrencyIcon() const;
    [[nodiscard]] const std::shared_ptr<SoftCurrencyPanel>& SoftPanel() const { return _softCurrencyPanel; }
    [[nodiscard]] const std::shared_ptr<ElixirCurrencyPanel>& ElixirPanel() const { return _elixirCurrencyPanel; }
    [[nodiscard]] const std::shared_ptr<DiamondCurrencyPanel>& DiamondPanel() const { return _diamondCurrencyPanel; }
    [[nodiscard]] const std::shared_ptr<AgeTagUI>& AgeTag() const { return _ageTag; }
    [[nodiscard]] engine::GameObject* SettingsObject() const { return _settingsObject; }

    /// Reads "_softCurrencyPanel", "_elixirCurrencyPanel", "_diamondCurrencyPanel", "_ageTag" and
    /// "_settingsObject" (paths); the settings object's button, when it has one, calls `OnClick_Settings`.
    void ReadFields(const engine::TemplateFields& fields);

private:
    std::shared_ptr<SoftCurrencyPanel> _softCurrencyPanel;
    std::shared_ptr<ElixirCurrencyPanel> _elixirCurrencyPanel;
    std::shared_ptr<DiamondCurrencyPanel> _diamondCurrencyPanel;
    std::shared_ptr<AgeTagUI> _ageTag;
    /// Observed: the object lives under this view's own object.
    engine::GameObject* _settingsObject = nullptr;
};

}  // namespace quarry
