#pragma once

#include <memory>

#include "model/config/StationConfigVO.hpp"
#include "model/lists/IStationListModel.hpp"
#include "model/runtime/StationRuntimeVO.hpp"
#include "model/views/IStationView.hpp"
#include "world/info/AssigneeEntityInfoCanvasView.hpp"
#include "world/panels/IEarnableInfoCanvasView.hpp"
#include "world/panels/StationEntityInfoUIView.hpp"

namespace quarry {

/// The stations' canvas: a panel over each station, registered with the context (and so given its mediator)
/// while it is attached. A station's panel stays when its mining completes: it opens instead.
class StationsInfoCanvasView final
    : public AssigneeEntityInfoCanvasView<IStationView, StationRuntimeVO, StationEntityInfoUIView, IStationListModel,
                                          StationConfigVO>,
      public virtual IEarnableInfoCanvasView {
public:
    /// Order: the base attachment; the panel registered (its mediator runs `InitUI` and asks for the offer); the
    /// panel's `InitializeUI`; then its mediator's `InitUI` with the station.
    void AddEntityUI(const std::shared_ptr<StationRuntimeVO>& station) override;
    /// Order: the panel's `ReturnToPool`, then the base detachment.
    void RemoveEntityUI(const std::shared_ptr<StationRuntimeVO>& station) override;
    /// Every attached panel's `ReturnToPool`, then the base step.
    void DisableAllUIPrefabs() override;
    /// The station's panel opens its offer and income; the panel stays.
    void MiningCompleted(const std::shared_ptr<MiningDataContainer>& miningDataContainer) override;

    void ProgressEarnableTickDuration(const std::shared_ptr<EarnableTickProgressContainer>& /*container*/) override {}
    void EarnableTickCompleted(const std::shared_ptr<EarnableTickProgressContainer>& /*container*/) override {}
    void UpdateEarningUI(const std::shared_ptr<IEarnableEntityRuntimeVO>& earnable, double earningValue) override;
};

}  // namespace quarry
