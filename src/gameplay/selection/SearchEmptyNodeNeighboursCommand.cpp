#include "gameplay/selection/SearchEmptyNodeNeighboursCommand.hpp"

#include "model/grid/NodeEntityData.hpp"
#include "model/runtime/IAssigneeEntityRuntimeVO.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void SearchEmptyNodeNeighboursCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_gridModel);
    injector.Get(_gridSignals);
}

void SearchEmptyNodeNeighboursCommand::Execute(std::shared_ptr<IEntityRuntimeVO> selected, Vector2Int nodeId) {
    Retain();
    if (const std::shared_ptr<IEntityRuntimeVO> assignee = FirstMinedNeighbour(nodeId)) {
        _gridSignals->HighlightAssigneeAvailableNode.Dispatch(selected->RuntimeId(), nodeId, assignee->BaseView());
        _gridSignals->DisableDraggingEntityTargetNodeIndicator.Dispatch(selected->RuntimeId());
    } else {
        _gridSignals->DisableHighlightAssigneeAvailableNode.Dispatch(selected->RuntimeId());
    }
    Fail();
}

std::shared_ptr<IEntityRuntimeVO> SearchEmptyNodeNeighboursCommand::FirstMinedNeighbour(Vector2Int nodeId) const {
    for (const std::shared_ptr<NodeEntityData>& record : _gridModel->GetNodeEntityNeighboursList(nodeId)) {
        const auto assignee = std::dynamic_pointer_cast<IAssigneeEntityRuntimeVO>(record->GetRuntimeVO());
        if (assignee && !assignee->HasMiningCompleted()) {
            return assignee;
        }
    }
    return nullptr;
}

}  // namespace quarry
