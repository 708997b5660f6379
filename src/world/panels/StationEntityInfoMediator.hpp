#pragma once

#include <cstdint>
#include <memory>

#include "framework/function/IMVCFunctionBinder.hpp"
#include "model/runtime/StationRuntimeVO.hpp"
#include "model/signals/EarnableSignals.hpp"
#include "model/signals/EntityInfoUISignals.hpp"
#include "model/signals/UpgradeableSignals.hpp"
#include "toolkit/Mediator.hpp"
#include "world/panels/IUpgradeableEntityInfoUIMediator.hpp"
#include "world/panels/StationEntityInfoUIView.hpp"

namespace quarry {

/// The mediator of a station's panel, from its attachment to its return to the free list: the panel's presses
/// become signals, and the tick, gold, offer and level signals about its own panel reach it.
class StationEntityInfoMediator final : public toolkit::Mediator, public IUpgradeableEntityInfoUIMediator {
public:
    void Inject(toolkit::Injector& injector) override;
    /// Order: the three presses heard; the panel's `InitUI`; the five signals heard; then the offer refreshed once.
    void OnRegister() override;

    /// Called by the stations' canvas once the panel is registered: a mined station opens its offer and income,
    /// and shows the automate button when it may take a card and has none.
    void InitUI(const std::shared_ptr<StationRuntimeVO>& stationRuntimeVO);

    [[nodiscard]] const std::shared_ptr<quarry::PlayerSignals>& PlayerSignals() const override { return playerSignals; }
    void SetPlayerSignals(std::shared_ptr<quarry::PlayerSignals> signals) override {
        playerSignals = std::move(signals);
    }
    /// Every gold change asks for the panel's upgrade offer again.
    void PlayerSoftCurrencyChangedListener(double softCurrency, CurrencyChangeOperation operation) override;

    void GoldButtonClickedListener();
    void UpgradeButtonClickedListener();
    void AutomateButtonClickedListener();
    void UpdateTickUIListener(const std::shared_ptr<IEntityInfoUIBase>& element,
                              const std::shared_ptr<EarnableTickProgressContainer>& container);
    void ShowGoldPanelListener(const std::shared_ptr<IEntityInfoUIBase>& element);
    void UpdateUpgradeUIListener(const std::shared_ptr<IUpgradeableInfoUIComponent>& component,
                                 const std::shared_ptr<UpgradeDataContainer>& container);
    void UpgradedListener(const std::shared_ptr<IUpgradeableInfoUIComponent>& component, std::int32_t level);

private:
    /// Whether the panel named by a signal is this mediator's own, whatever interface names it.
    template <typename T>
    [[nodiscard]] bool IsOwn(const T* panel) const {
        return panel != nullptr && dynamic_cast<const void*>(panel) == dynamic_cast<const void*>(_view.get());
    }

    std::shared_ptr<StationEntityInfoUIView> _view;
    std::shared_ptr<EarnableSignals> _earnableSignals;
    std::shared_ptr<UpgradeableSignals> _upgradeableSignals;
    std::shared_ptr<quarry::PlayerSignals> playerSignals;
    std::shared_ptr<EntityInfoUISignals> _entityInfoUISignals;
    std::shared_ptr<IMVCFunctionBinder> _functionBinder;
};

}  // namespace quarry
