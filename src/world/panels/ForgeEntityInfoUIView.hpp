#pragma once

#include <memory>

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

/// The panel over the forge: its level, income per tick, the tick's progress and the upgrade offer, all authored
/// visible. The forge's ticks pay without a tap, so it has no gold or automate button.
class ForgeEntityInfoUIView final : public EntityInfoUIView,
                                    public virtual IAssigneeEntityInfoUIComponent,
                                    public virtual IUpgradeableInfoUIComponent,
                                    public virtual IUpgradeableEntityInfoUIView {
public:
    toolkit::Signal<> OnUpgradeButtonClicked;

    /// The upgrade press wired to `OnUpgradeButtonClicked`.
    void InitializeUI() override;
    /// The upgrade press reaches the panel no more.
    void Clear() override;
    void SetProgressText(float seconds) override;
    /// The bar's fill, without showing the progression.
    void SetProgressFillAmount(float progress) override;
    void Show() override;
    void UpdateUpgradeableUI(const std::shared_ptr<UpgradeDataContainer>& upgradeDataContainer) override;
    void UpdateIncomeUI(double earning);

    [[nodiscard]] const std::shared_ptr<IncomeInfoUIComponent>& Income() const { return _incomeInfoUIComponent; }
    [[nodiscard]] const std::shared_ptr<EntityInfoProgressionUIComponent>& Progression() const {
        return _entityInfoProgressionUIComponent;
    }
    [[nodiscard]] const std::shared_ptr<UpgradeableEntityInfoUIComponent>& Upgrade() const {
        return _upgradeableEntityInfoUIComponent;
    }

    /// Reads "_incomeInfoUIComponent", "_entityInfoProgressionUIComponent" and "_upgradeableEntityInfoUIComponent"
    /// (paths) besides the base's fields.
    void ReadFields(const engine::TemplateFields& fields);

private:
    std::shared_ptr<IncomeInfoUIComponent> _incomeInfoUIComponent;
    std::shared_ptr<EntityInfoProgressionUIComponent> _entityInfoProgressionUIComponent;
    std::shared_ptr<UpgradeableEntityInfoUIComponent> _upgradeableEntityInfoUIComponent;
};

}  // namespace quarry
