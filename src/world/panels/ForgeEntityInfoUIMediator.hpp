/*
 * Declares the object between a forge panel and the signals: outgoing handlers name the panel they
 * speak for, and incoming ones use IsOwn to drop what belongs to other panels. The pointers are
 * filled by Inject, and registration relies on them.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "model/signals/EarnableSignals.hpp"
#include "model/signals/UpgradeableSignals.hpp"
#include "toolkit/Mediator.hpp"
#include "world/panels/ForgeEntityInfoUIView.hpp"
#include "world/panels/IUpgradeableEntityInfoUIMediator.hpp"

namespace quarry {

/// The mediator of the forge's panel, from its attachment to its return to the free list.
class ForgeEntityInfoUIMediator final : public toolkit::Mediator, public IUpgradeableEntityInfoUIMediator {
public:
    void Inject(toolkit::Injector& injector) override;
    /// Order: the upgrade press heard; the four signals heard; then the offer refreshed once.
    void OnRegister() override;

    [[nodiscard]] const std::shared_ptr<quarry::PlayerSignals>& PlayerSignals() const override { return playerSignals; }
    // Swaps the pointer alone: a listener hooked up in OnRegister stays on the earlier signals
    // object.
    void SetPlayerSignals(std::shared_ptr<quarry::PlayerSignals> signals) override {
        playerSignals = std::move(signals);
    }
    void PlayerSoftCurrencyChangedListener(double softCurrency, CurrencyChangeOperation operation) override;

    void OnUpgradeButtonClickedListener();
    void UpdateUpgradeUIListener(const std::shared_ptr<IUpgradeableInfoUIComponent>& component,
                                 const std::shared_ptr<UpgradeDataContainer>& container);
    void UpgradedListener(const std::shared_ptr<IUpgradeableInfoUIComponent>& component, std::int32_t level);
    void UpdateTickUIListener(const std::shared_ptr<IEntityInfoUIBase>& element,
                              const std::shared_ptr<EarnableTickProgressContainer>& container);

private:
    // Signals name the panel through different base interfaces, whose addresses inside one object
    // can differ. Casting to const void* yields the start of the complete object on both sides, so
    // the comparison holds across interfaces. T has to be polymorphic, and null never matches.
    template <typename T>
    [[nodiscard]] bool IsOwn(const T* panel) const {
        return panel != nullptr && dynamic_cast<const void*>(panel) == dynamic_cast<const void*>(_view.get());
    }

    std::shared_ptr<quarry::PlayerSignals> playerSignals;
    std::shared_ptr<UpgradeableSignals> _upgradeableSignals;
    std::shared_ptr<EarnableSignals> _earnableSignals;
    std::shared_ptr<ForgeEntityInfoUIView> _view;
};

}  // namespace quarry
