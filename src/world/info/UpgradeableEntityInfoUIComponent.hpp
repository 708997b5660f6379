#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/events/ListenerList.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "world/info/UIMultiGraphicButton.hpp"

namespace engine {
class TemplateFields;
}  // namespace engine

namespace quarry {

class UpgradeDataContainer;

/// The upgrade offer of a station's or the forge's panel: the price, the levels one press buys, and two stacked
/// bars towards the next multiplier level (the level now, and the level after the purchase).
class UpgradeableEntityInfoUIComponent final : public engine::Component {
public:
    /// Keeps the callback and lets a press of the upgrade button call it.
    void Initialize(std::function<void()> upgradeButtonClickedCallback);
    /// Calls the callback when one is set.
    void UpgradeButtonClicked();
    /// The press reaches nothing any more.
    void Clear();
    /// Shows the offer: the button takes presses exactly when the gold covers it; the cost (rounded down) in the
    /// game's short form; "+" and the levels; the bars' fills from the multiplier levels around the level (the
    /// preview held within 0..1), or a full bar and an empty preview without a next multiplier level.
    void UpdateUI(const UpgradeDataContainer& offer);
    void Open();
    void Hide();

    [[nodiscard]] const std::shared_ptr<UIMultiGraphicButton>& UpgradeButton() const { return _upgradeButton; }
    [[nodiscard]] const std::shared_ptr<engine::Text>& CostText() const { return _upgradeCostText; }
    [[nodiscard]] const std::shared_ptr<engine::Text>& LevelAmountText() const { return _upgradeLevelAmountText; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& ProgressImage() const { return _upgradeProgressImage; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& PreviewImage() const { return _tempProgressImage; }

    /// Reads "_upgradeButton", "_upgradeCostText", "_upgradeLevelAmountText", "_upgradeProgressImage" and
    /// "_tempProgressImage" (paths).
    void ReadFields(const engine::TemplateFields& fields);

private:
    [[nodiscard]] std::shared_ptr<engine::Button> Button() const;
    void ShowBars(const UpgradeDataContainer& offer);

    std::shared_ptr<UIMultiGraphicButton> _upgradeButton;
    std::shared_ptr<engine::Text> _upgradeCostText;
    std::shared_ptr<engine::Text> _upgradeLevelAmountText;
    std::shared_ptr<engine::Image> _upgradeProgressImage;
    std::shared_ptr<engine::Image> _tempProgressImage;
    std::function<void()> OnUpgradeButtonClickedCallback;
    std::optional<engine::ListenerId> clickListener;
};

}  // namespace quarry
