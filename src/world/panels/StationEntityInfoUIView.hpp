#pragma once

#include <memory>
#include <optional>

#include "engine/events/ListenerList.hpp"
#include "engine/ui/Button.hpp"
#include "toolkit/Signal.hpp"
#include "world/info/EntityInfoProgressionUIComponent.hpp"
#include "world/info/IAssigneeEntityInfoUIComponent.hpp"
#include "world/info/IncomeInfoUIComponent.hpp"
#include "world/info/UpgradeableEntityInfoUIComponent.hpp"
#include "world/panels/EntityInfoUIView.hpp"
#include "world/panels/IUpgradeableEntityInfoUIView.hpp"
#include "world/panels/IUpgradeableInfoUIComponent.hpp"

namespace engine {
class TemplateFields;
}  // namespace engine

namespace quarry {

/// The panel over a station: its level, its income per tick, the progress of mining and then of each earning
/// tick, the upgrade offer, a collect-gold button shown when a tick has finished, and an automate button that
/// opens the manager cards.
class StationEntityInfoUIView final : public EntityInfoUIView,
                                      public virtual IAssigneeEntityInfoUIComponent,
                                      public virtual IUpgradeableInfoUIComponent,
                                      public virtual IUpgradeableEntityInfoUIView {
public:
    toolkit::Signal<> OnGoldButtonClicked;
    toolkit::Signal<> OnUpgradeButtonClicked;
    toolkit::Signal<> OnAutomateButtonClicked;
    toolkit::Signal<> OnInitUI;

    /// Order: the gold button hidden; the upgrade press wired to `OnUpgradeButtonClicked`; the automate button
    /// hidden; the progression hidden; the gold and automate presses wired; then `OnInitUI`.
    void InitUI();
    /// No press of the three buttons reaches the panel any more, so that a panel taken again holds only the
    /// listeners of its next `InitUI`.
    void Clear() override;
    void GoldButtonClicked();
    void AutomateButtonClicked();

    void EnableGoldButton();
    void DisableGoldButton();
    /// The automate button is shown exactly when the flag is set.
    void ShowAutomateUI(bool hasEquippableCards);
    /// The upgrade offer and the income shown.
    void EnableStationUI();
    /// The gold button, the upgrade offer and the income hidden.
    void DisableAllUI();

    /// The progression shown, then its text or fill written.
    void SetProgressText(float seconds) override;
    void SetProgressFillAmount(float progress) override;
    void Show() override;
    void UpdateUpgradeableUI(const std::shared_ptr<UpgradeDataContainer>& upgradeDataContainer) override;
    void UpdateIncomeText(double earningValue);

    // --- Parts (the tutorial points at the two buttons) ---
    [[nodiscard]] const std::shared_ptr<engine::Button>& GetGoldButton() const { return _btnGold; }
    [[nodiscard]] const std::shared_ptr<engine::Button>& GetAutomateButton() const { return _btnAutomate; }
    [[nodiscard]] const std::shared_ptr<IncomeInfoUIComponent>& Income() const { return _incomeInfoUIComponent; }
    [[nodiscard]] const std::shared_ptr<EntityInfoProgressionUIComponent>& Progression() const {
        return _progressionUIComponent;
    }
    [[nodiscard]] const std::shared_ptr<UpgradeableEntityInfoUIComponent>& Upgrade() const {
        return _upgradeableEntityInfoUIComponent;
    }

    /// Reads "_incomeInfoUIComponent", "_progressionUIComponent", "_upgradeableEntityInfoUIComponent", "_btnGold"
    /// and "_btnAutomate" (paths) besides the base's fields.
    void ReadFields(const engine::TemplateFields& fields);

private:
    static void SetButtonShown(const std::shared_ptr<engine::Button>& button, bool shown);
    static void Disconnect(const std::shared_ptr<engine::Button>& button, std::optional<engine::ListenerId>& id);

    std::shared_ptr<IncomeInfoUIComponent> _incomeInfoUIComponent;
    std::shared_ptr<EntityInfoProgressionUIComponent> _progressionUIComponent;
    std::shared_ptr<UpgradeableEntityInfoUIComponent> _upgradeableEntityInfoUIComponent;
    std::shared_ptr<engine::Button> _btnGold;
    std::shared_ptr<engine::Button> _btnAutomate;
    std::optional<engine::ListenerId> goldClick;
    std::optional<engine::ListenerId> automateClick;
};

}  // namespace quarry
