/*
 * Resolves a drop to one entity and selects that entity's view if it is a mining reward.
 * CandidateOf makes the choice from the current selection and the grid, while Execute filters the
 * result and releases the sequence in every case.
 */
#include "gameplay/rewards/TryToAutoCollectRewardCommand.hpp"

#include "framework/function/IMVCFunctionBinder.hpp"
#include "gameplay/grid/IsNodeAvailableForPlacementFunction.hpp"
#include "model/grid/IGridModel.hpp"
#include "model/grid/ISelectedEntityModel.hpp"
#include "model/runtime/IMiningRewardRuntimeVO.hpp"
#include "model/views/ICurrencyRewardView.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void TryToAutoCollectRewardCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(selectedEntityModel);
    injector.Get(gridModel);
    injector.Get(functionBinder);
}

void TryToAutoCollectRewardCommand::Execute(std::shared_ptr<Node> highlightedNode) {
    Retain();
    const std::shared_ptr<IEntityRuntimeVO> candidate = CandidateOf(highlightedNode);
    // The cast also filters out a null candidate, so the view lookup inside is reached only with
    // an entity.
    if (std::dynamic_pointer_cast<IMiningRewardRuntimeVO>(candidate)) {
        if (const auto view = candidate->GetEntityView<ICurrencyRewardView>()) {
            view->Select();
        }
    }
    Release({toolkit::Value(highlightedNode)});
}

std::shared_ptr<IEntityRuntimeVO> TryToAutoCollectRewardCommand::CandidateOf(
    const std::shared_ptr<Node>& highlightedNode) const {
    const std::shared_ptr<Node> targetNode = selectedEntityModel->TargetNode;
    const std::shared_ptr<NodeEntityData> onTarget = targetNode ? gridModel->GetNodeEntityData(targetNode) : nullptr;
    // A target node without entity data ends the search at once, even when a node is highlighted.
    if (!onTarget) {
        return nullptr;
    }
    if (highlightedNode &&
        !functionBinder->Run<bool, IsNodeAvailableForPlacementFunction>(selectedEntityModel->StartNode, targetNode)) {
        // If the highlighted node holds no entity data, the choice falls back to the entity on the
        // target node.
        if (const std::shared_ptr<NodeEntityData> onHighlighted = gridModel->GetNodeEntityData(highlightedNode)) {
            return onHighlighted->GetRuntimeVO();
        }
    }
    return onTarget->GetRuntimeVO();
}

}  // namespace quarry
