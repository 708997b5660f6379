#pragma once

#include "framework/command/IMVCCommandBinder.hpp"
#include "gameplay/assignment/UnAssignFromAssigneeRoutingCommand.hpp"
#include "gameplay/rewards/TryToAutoCollectRewardCommand.hpp"
#include "gameplay/selection/CheckNodeSelectorCommand.hpp"
#include "gameplay/selection/HasReleasedNodeIsValidCommand.hpp"
#include "gameplay/selection/PlaceAvailableNodeAndAssignToEntityCommand.hpp"
#include "gameplay/selection/StartSelectedEntityCommand.hpp"
#include "gameplay/selection/TryToMergeWithOtherAgentCommand.hpp"
#include "gameplay/selection/TryToPlaceToTargetNodeCommand.hpp"
#include "gameplay/selection/TryToSwapWithOtherAgentCommand.hpp"
#include "gameplay/selection/UnAssignSelectedAssignorFromAssigneeCommand.hpp"
#include "model/signals/GridSignals.hpp"

namespace quarry {

/// The grid's two input chains as a tutorial step binds them: each bind first unbinds the signal, then binds it in
/// sequence to a first command and the normal tail behind it. The normal chains have the normal first commands.
class TutorialInputChains {
public:
    TutorialInputChains() = delete;

    /// A press on the world: `TFirst`, then the normal press tail.
    template <typename TFirst>
    static void BindPress(IMVCCommandBinder& binder, GridSignals& gridSignals) {
        binder.Unbind(gridSignals.StartNodeSelector);
        binder.Bind(gridSignals.StartNodeSelector)
            .To<TFirst>()
            .template To<UnAssignSelectedAssignorFromAssigneeCommand>()
            .template To<UnAssignFromAssigneeRoutingCommand>()
            .template To<StartSelectedEntityCommand>()
            .InSequence();
    }
    /// A release after a drag: `TFirst`, then the normal release tail.
    template <typename TFirst>
    static void BindRelease(IMVCCommandBinder& binder, GridSignals& gridSignals) {
        binder.Unbind(gridSignals.SelectedEntityReleased);
        binder.Bind(gridSignals.SelectedEntityReleased)
            .To<TFirst>()
            .template To<TryToAutoCollectRewardCommand>()
            .template To<TryToPlaceToTargetNodeCommand>()
            .template To<TryToMergeWithOtherAgentCommand>()
            .template To<TryToSwapWithOtherAgentCommand>()
            .template To<PlaceAvailableNodeAndAssignToEntityCommand>()
            .InSequence();
    }
    static void BindNormalPress(IMVCCommandBinder& binder, GridSignals& gridSignals) {
        BindPress<CheckNodeSelectorCommand>(binder, gridSignals);
    }
    static void BindNormalRelease(IMVCCommandBinder& binder, GridSignals& gridSignals) {
        BindRelease<HasReleasedNodeIsValidCommand>(binder, gridSignals);
    }
};

}  // namespace quarry
