#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/grid/Node.hpp"
#include "model/runtime/AgentRuntimeVO.hpp"
#include "model/signals/AgentSignals.hpp"

namespace quarry {

/// Moves an agent onto the target node, as `AgentSignals.ReplaceAgentsNodeData` with its view's move; nothing for
/// no agent, no view or no node. Run directly by the drop and assignment rules.
class MoveAgentToTargetNodeCommand final : public MVCCommand<std::shared_ptr<AgentRuntimeVO>, std::shared_ptr<Node>> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute(std::shared_ptr<AgentRuntimeVO> agentRuntimeVO, std::shared_ptr<Node> targetNode) override;

private:
    std::shared_ptr<AgentSignals> _agentSignals;
};

}  // namespace quarry
