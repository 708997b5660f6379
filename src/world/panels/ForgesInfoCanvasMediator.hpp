#pragma once

#include <memory>

#include "framework/function/IMVCFunctionBinder.hpp"
#include "model/lists/EarnableTickProgressContainer.hpp"
#include "model/signals/EarnableSignals.hpp"
#include "model/signals/UpgradeableSignals.hpp"
#include "world/info/EntityInfoCanvasMediator.hpp"
#include "world/panels/ForgesInfoCanvasView.hpp"

namespace quarry {

/// The forge's canvas mediator: it ties the forge's panel to the forge's ticks, offer and upgrades.
class ForgesInfoCanvasMediator final : public EntityInfoCanvasMediator<IForgeView, ForgeEntityInfoUIView,
                                                                       ForgeRuntimeVO, ForgeConfigVO, IForgeListModel> {
public:
    void Inject(toolkit::Injector& injector) override;
    void OnRegister() override;

    /// Order: the base attachment, then the forge's income.
    void AddEntityToCanvasListener(const std::shared_ptr<IEntityRuntimeVO>& runtimeVO) override;
    void EarnableTickListener(const std::shared_ptr<EarnableTickProgressContainer>& container);
    /// A panel whose forge is gone: one error line whose sender is the panel's object.
    void UpgradeButtonClickedListener(const std::shared_ptr<IUpgradeableInfoUIComponent>& component);
    void AttemptToUpgradeUIListener(const std::shared_ptr<IUpgradeableInfoUIComponent>& component);
    void UpgradedListener(const std::shared_ptr<IUpgradeableRuntimeVO>& upgradeable);

private:
    [[nodiscard]] std::shared_ptr<ForgeEntityInfoUIView> PanelOf(const std::shared_ptr<ForgeRuntimeVO>& forge) const;
    void ShowIncome(const std::shared_ptr<ForgeRuntimeVO>& forge);

    std::shared_ptr<ForgesInfoCanvasView> _view;
    std::shared_ptr<UpgradeableSignals> _upgradeableSignals;
    std::shared_ptr<EarnableSignals> _earnableSignals;
    std::shared_ptr<IMVCFunctionBinder> _functionBinder;
};

}  // namespace quarry
