#pragma once

#include <memory>
#include <string>

#include "framework/function/IMVCFunctionBinder.hpp"
#include "model/config/StationConfigVO.hpp"
#include "model/lists/IStationListModel.hpp"
#include "model/lists/MiningDataContainer.hpp"
#include "model/lookup/ICardListModel.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/runtime/ICardAssignableRuntimeVO.hpp"
#include "model/runtime/StationRuntimeVO.hpp"
#include "model/signals/AnalyticsSignals.hpp"
#include "model/signals/CardSignals.hpp"
#include "model/signals/EarnableSignals.hpp"
#include "model/signals/StationSignals.hpp"
#include "model/views/IStationView.hpp"
#include "world/entities/PoolableAssigneeEntityMediator.hpp"

namespace quarry {

class StationView;

/// The mediator of a station's view: the station works once mined, earns, and seats a worker: its manager
/// card's figure, or the level's default worker ("agent_lvl_" and the 0-based game level index).
class StationMediator final
    : public PoolableAssigneeEntityMediator<IStationListModel, StationConfigVO, StationRuntimeVO, IStationView> {
    using Base = PoolableAssigneeEntityMediator<IStationListModel, StationConfigVO, StationRuntimeVO, IStationView>;

public:
    void Inject(toolkit::Injector& injector) override;
    /// Order: the mined entity's step, then listening to `StationSignals.Enable`, `AssignableSignals.
    /// MiningCompleted` and `CardSignals.Assigned`.
    void OnRegister() override;
    /// Order: the listeners come off, then a seated figure goes back to its pools and the view forgets it.
    /// Runs safely twice.
    void OnRemove() override;

    /// Order: the placement; then, for a mined station only: the working form, `EarnableSignals.TickStarted`,
    /// and the worker: the card's figure, or the default worker without a card or with a card no longer
    /// configured (one error line; the saved card id stays).
    void InitNodeEntity() override;

    // --- Listeners ---
    void StationEnabledListener(std::shared_ptr<StationRuntimeVO> stationRuntimeVO);
    void MiningCompletedListener(std::shared_ptr<MiningDataContainer> miningDataContainer);
    /// Only for its own station. Order: the seated figure back, the new figure seated (when the pools give one),
    /// then, unless the id is a default worker's, `AnalyticsSignals.StationAutomated` with the station and 1.
    void CardAssignedListener(std::shared_ptr<ICardAssignableRuntimeVO> runtimeVO, std::string cardConfigId);
    /// Seats the default worker of the current level.
    void CreateAgentAsStationCharacter();

private:
    [[nodiscard]] std::shared_ptr<StationRuntimeVO> OwnStation() const;
    [[nodiscard]] bool IsOwn(const IEntityRuntimeVO* runtimeVO) const;
    void ReleaseSeatedCharacter();

    std::shared_ptr<StationView> _stationView;
    std::shared_ptr<StationSignals> _stationSignals;
    std::shared_ptr<EarnableSignals> _earnableSignals;
    std::shared_ptr<CardSignals> _cardSignals;
    std::shared_ptr<AnalyticsSignals> _analyticsSignals;
    std::shared_ptr<ICardListModel> _cardListModel;
    std::shared_ptr<IMVCFunctionBinder> _functionBinder;
    std::shared_ptr<IPlayerModel> _playerModel;
};

}  // namespace quarry
