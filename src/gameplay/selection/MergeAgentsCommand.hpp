#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "gameplay/selection/MergeAgentsContainer.hpp"
#include "model/lists/IAgentListModel.hpp"
#include "model/signals/AgentSignals.hpp"

namespace quarry {

/// Two agents of one level become one of the next, on the node of the one the other was dropped on, and the new
/// agent looks for work there. Without a configuration of the next level one error line is logged and both stay.
/// Order: the dragged agent is removed, then the target agent, then the new one is created.
class MergeAgentsCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<MergeAgentsContainer> _mergeAgentsContainer;
    std::shared_ptr<IAgentListModel> _agentListModel;
    std::shared_ptr<AgentSignals> _agentSignals;
};

}  // namespace quarry
