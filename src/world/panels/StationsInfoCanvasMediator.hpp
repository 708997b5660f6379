#pragma once

#include <memory>
#include <string>

#include "framework/screen/IScreenModel.hpp"
#include "model/records/PlayerCardData.hpp"
#include "model/signals/CardSignals.hpp"
#include "model/signals/EarnableSignals.hpp"
#include "model/signals/StationSignals.hpp"
#include "model/signals/UpgradeableSignals.hpp"
#include "world/info/AssigneeEntityInfoCanvasMediator.hpp"
#include "world/panels/StationsInfoCanvasView.hpp"

namespace quarry {

/// The stations' canvas mediator: it ties each panel's signals to its station (ticks, gold, offer, upgrades,
/// cards) and opens the manager cards from a panel's automate button.
class StationsInfoCanvasMediator final
    : public AssigneeEntityInfoCanvasMediator<IStationView, StationEntityInfoUIView, StationRuntimeVO, StationConfigVO,
                                              IStationListModel> {
public:
    /// The layer the manager-card screen opens on.
    static constexpr int kCardScreenLayer = 2;

    void Inject(toolkit::Injector& injector) override;
    void OnRegister() override;

    /// Order: the base attachment; a station not yet mined shows its level only; then its income.
    void AddEntityToCanvasListener(const std::shared_ptr<IEntityRuntimeVO>& runtimeVO) override;
    /// Order: the panel opens; then the automate button shows when a card fits the station.
    void MiningCompletedListener(const std::shared_ptr<MiningDataContainer>& container) override;

    void EarnableTickListener(const std::shared_ptr<EarnableTickProgressContainer>& container);
    void EarnableTickCompletedListener(const std::shared_ptr<EarnableTickProgressContainer>& container);
    void StationAutomateButtonClickedListener(const std::shared_ptr<StationEntityInfoUIView>& panel);
    /// The finished tick pays (`TickCompleted`) and the next one starts (`TickStarted`).
    void GoldButtonClickedListener(const std::shared_ptr<IEntityInfoUIBase>& element);
    void AttemptToUpgradeUIListener(const std::shared_ptr<IUpgradeableInfoUIComponent>& component);
    /// A panel whose station is gone: one error line whose sender is the panel's object.
    void UpgradeButtonClickedListener(const std::shared_ptr<IUpgradeableInfoUIComponent>& component);
    void UpgradedListener(const std::shared_ptr<IUpgradeableRuntimeVO>& upgradeable);
    void AssignableCardEarnedListener(const std::shared_ptr<StationRuntimeVO>& station,
                                      const std::shared_ptr<PlayerCardData>& card);
    void CardAssignedListener(const std::shared_ptr<ICardAssignableRuntimeVO>& assignable, const std::string& cardId);

private:
    [[nodiscard]] std::shared_ptr<StationEntityInfoUIView> PanelOf(
        const std::shared_ptr<StationRuntimeVO>& station) const;
    /// The station of a panel named by a signal; nothing for another kind's panel or a free one.
    template <typename T>
    [[nodiscard]] std::shared_ptr<StationRuntimeVO> StationOf(const std::shared_ptr<T>& panel) const {
        return _stationsView->GetRuntimeVO(std::dynamic_pointer_cast<StationEntityInfoUIView>(panel));
    }
    [[nodiscard]] bool HasEquippableCards(const std::shared_ptr<StationRuntimeVO>& station) const;
    void ShowIncome(const std::shared_ptr<StationRuntimeVO>& station);

    std::shared_ptr<StationsInfoCanvasView> _stationsView;
    std::shared_ptr<EarnableSignals> _earnableSignals;
    std::shared_ptr<UpgradeableSignals> _upgradeableSignals;
    std::shared_ptr<IScreenModel> _screenModel;
    std::shared_ptr<StationSignals> _stationSignals;
    std::shared_ptr<CardSignals> _cardSignals;
};

}  // namespace quarry
