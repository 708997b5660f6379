/*
 * Reads the target node from the shared selection model, looks up its occupancy record in the grid
 * model, and writes the entity found there back into the selection model. The marker signal is
 * sent before the node's state decides the outcome. Release lets the move go on to the step that
 * reads the stored target, while Fail stops it.
 */
#include "gameplay/selection/SelectedEntityTargetNodeChangedCommand.hpp"

#include "model/grid/Node.hpp"
#include "model/grid/NodeEntityData.hpp"
#include "model/runtime/IAssigneeEntityRuntimeVO.hpp"
#include "model/runtime/IEntityRuntimeVO.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void SelectedEntityTargetNodeChangedCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_selectedEntityModel);
    injector.Get(_gridModel);
    injector.Get(_gridSignals);
}

void SelectedEntityTargetNodeChangedCommand::Execute() {
    Retain();
    const std::shared_ptr<Node> node = _selectedEntityModel->TargetNode;
    if (!node || !node->isActive) {
        Fail();
        return;
    }
    const std::shared_ptr<NodeEntityData> record = _gridModel->GetNodeEntityData(node);
    // A missing record and a record without an entity both give null.
    const std::shared_ptr<IEntityRuntimeVO> standing = record ? record->GetRuntimeVO() : nullptr;
    const std::string selectedRuntimeId = _selectedEntityModel->SelectableEntityRuntimeVO->RuntimeId();
    ShowTargetIndicator(node, standing, selectedRuntimeId);
    // Occupied but without an entity: the highlight is switched off here because the move does not
    // reach the later steps.
    if (node->state == NodeState::Occupied && !standing) {
        Fail();
        _gridSignals->DisableHighlightAssigneeAvailableNode.Dispatch(selectedRuntimeId);
        return;
    }
    if (node->state == NodeState::Occupied) {
        _selectedEntityModel->TargetEntityRuntimeVO = standing;
    } else {
        // Null tells SelectedEntityTargetChangedCommand that the node is free; an entity left from
        // an earlier node would send it down the wrong branch.
        _selectedEntityModel->TargetEntityRuntimeVO = nullptr;
        _gridSignals->DisableHighlightAssigneeAvailableNode.Dispatch(selectedRuntimeId);
    }
    Release();
}

void SelectedEntityTargetNodeChangedCommand::ShowTargetIndicator(const std::shared_ptr<Node>& node,
                                                                 const std::shared_ptr<IEntityRuntimeVO>& standing,
                                                                 const std::string& selectedRuntimeId) const {
    // An available node gives true, and so does an occupied one with an agent; an occupied one
    // with an assignee, or with no entity, gives false.
    const bool standsOnFreeOrMovable = node->state == NodeState::Available ||
                                       (standing && !std::dynamic_pointer_cast<IAssigneeEntityRuntimeVO>(standing));
    if (standsOnFreeOrMovable) {
        _gridSignals->DraggingEntityTargetNodeIndicatorChanged.Dispatch(selectedRuntimeId, node);
    } else {
        _gridSignals->DisableDraggingEntityTargetNodeIndicator.Dispatch(selectedRuntimeId);
    }
}

}  // namespace quarry
