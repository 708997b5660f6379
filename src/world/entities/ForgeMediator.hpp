#pragma once

#include <memory>

#include "model/config/ForgeConfigVO.hpp"
#include "model/lists/AgentCreationInfoContainer.hpp"
#include "model/lists/IForgeListModel.hpp"
#include "model/runtime/ForgeRuntimeVO.hpp"
#include "model/signals/AgentSignals.hpp"
#include "model/signals/AnalyticsSignals.hpp"
#include "model/signals/EarnableSignals.hpp"
#include "model/views/IForgeView.hpp"
#include "world/entities/PoolableEntityMediator.hpp"

namespace quarry {

class ForgeView;

/// The mediator of the forge's view: the forge earns from its placement on (it is never mined) and bursts each
/// time a miner is asked for in a slot (there is one forge per level, so whichever slot).
class ForgeMediator final : public PoolableEntityMediator<IForgeListModel, ForgeConfigVO, ForgeRuntimeVO, IForgeView> {
    using Base = PoolableEntityMediator<IForgeListModel, ForgeConfigVO, ForgeRuntimeVO, IForgeView>;

public:
    void Inject(toolkit::Injector& injector) override;
    /// Order: the pooled entity's step, then listening to `AgentSignals.CreateToSlot`; removal takes it off.
    void OnRegister() override;
    /// Order: the placement, then `EarnableSignals.TickStarted` with the forge.
    void InitNodeEntity() override;

    void AgentCreatedListener(std::shared_ptr<AgentCreationInfoContainer> agentCreationInfoContainer);

private:
    std::shared_ptr<ForgeView> _view;
    std::shared_ptr<IForgeListModel> _forgeListModel;
    std::shared_ptr<EarnableSignals> _earnableSignals;
    std::shared_ptr<AgentSignals> _agentSignals;
    std::shared_ptr<AnalyticsSignals> _analyticsSignals;
};

}  // namespace quarry
