/*
 * Turns a target node into the set of moves the agent's view works out for it, and passes that set
 * on by signal without writing node data itself.
 */
#include "gameplay/agents/MoveAgentToTargetNodeCommand.hpp"

#include "model/grid/NodeMovementInfoContainer.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void MoveAgentToTargetNodeCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_agentSignals);
}

void MoveAgentToTargetNodeCommand::Execute(std::shared_ptr<AgentRuntimeVO> agentRuntimeVO,
                                           std::shared_ptr<Node> targetNode) {
    if (!agentRuntimeVO || !targetNode) {
        return;
    }
    const std::shared_ptr<IEntityView> view = agentRuntimeVO->BaseView();
    if (!view) {
        return;
    }
    // The view gets only the node's id, and its answer is dispatched unchanged.
    _agentSignals->ReplaceAgentsNodeData.Dispatch(view->GetMovementInfoContainer(targetNode->id));
}

}  // namespace quarry
