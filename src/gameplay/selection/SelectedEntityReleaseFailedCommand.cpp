/*
 * Undoes a drag from the state in the shared selection model: it announces the occupied nodes,
 * releases the selection, then starts a work search. With no selection or no start node it does
 * nothing.
 */
#include "gameplay/selection/SelectedEntityReleaseFailedCommand.hpp"

#include "gameplay/selection/AgentWorkSearch.hpp"
#include "model/grid/Node.hpp"
#include "model/grid/NodeMovementInfoContainer.hpp"
#include "model/runtime/AgentRuntimeVO.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void SelectedEntityReleaseFailedCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_selectedEntityModel);
    injector.Get(_gridSignals);
    injector.Get(_agentSignals);
}

void SelectedEntityReleaseFailedCommand::Execute() {
    // Copied, so the entity and the node stay usable after Release, whatever that does to the
    // model's fields.
    const std::shared_ptr<IEntityRuntimeVO> selected = _selectedEntityModel->SelectableEntityRuntimeVO;
    const std::shared_ptr<Node> startNode = _selectedEntityModel->StartNode;
    if (!selected || !startNode) {
        return;
    }
    _gridSignals->NodeMovementSuccess.Dispatch(selected->GetMovementInfoContainer(startNode->id));
    _selectedEntityModel->Release(startNode);
    AgentWorkSearch::Start(*_agentSignals, std::dynamic_pointer_cast<AgentRuntimeVO>(selected));
}

}  // namespace quarry
