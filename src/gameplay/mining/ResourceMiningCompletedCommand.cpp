/*
 * Clears a mined-out rock from the grid and then pays for it, through signals and commands.
 * CompleteKind works on the runtime object kept by the base class, and PayReward picks the income
 * command from the rock's type.
 */
#include "gameplay/mining/ResourceMiningCompletedCommand.hpp"

#include <optional>

#include "gameplay/rewards/CreateResourceCageRewardIncomeCommand.hpp"
#include "gameplay/rewards/CreateResourceElixirIncomeCommand.hpp"
#include "gameplay/rewards/CreateResourceIncomeCommand.hpp"
#include "model/grid/NodeMovementInfoContainer.hpp"
#include "model/signals/AnalyticsSignals.hpp"
#include "model/signals/AssignableSignals.hpp"
#include "model/signals/GridSignals.hpp"

namespace quarry {

void ResourceMiningCompletedCommand::Inject(toolkit::Injector& injector) {
    EntityMiningCompletedBaseCommand::Inject(injector);
    injector.Get(analyticsSignals);
    injector.Get(assignableSignals);
    injector.Get(gridSignals);
}

void ResourceMiningCompletedCommand::CompleteKind() {
    assignableSignals->Removed.Dispatch(_runtimeVO);
    // Without a view there is no movement info to send, so just this step is skipped; the
    // occupancy record below is still dropped.
    if (const std::shared_ptr<IEntityView> view = _runtimeVO->BaseView()) {
        gridSignals->SetOccupiedNodesToAvailable.Dispatch(view->GetMovementInfoContainer(std::nullopt));
    }
    gridSignals->RemoveEntityNodeData.Dispatch(_runtimeVO->NodeId());
    // Paid after the node's release has been signalled, because a cage asks for its new agent on
    // this very node.
    PayReward();
    analyticsSignals->ResourceMined.Dispatch(_runtimeVO->EntityLevel(), _runtimeVO->NodeId());
}

void ResourceMiningCompletedCommand::PayReward() {
    switch (_runtimeVO->resourceType) {
        case ResourceType::Normal:
            _commandBinder->RunCommand<CreateResourceIncomeCommand>(_runtimeVO);
            break;
        case ResourceType::Elixir:
            _commandBinder->RunCommand<CreateResourceElixirIncomeCommand>(_runtimeVO);
            break;
        case ResourceType::Cage:
            _commandBinder->RunCommand<CreateResourceCageRewardIncomeCommand>(_runtimeVO);
            break;
        // These types run no income command, yet CompleteKind still reports the rock as mined.
        case ResourceType::Chest:
        case ResourceType::Diamond:
            break;
    }
}

}  // namespace quarry
