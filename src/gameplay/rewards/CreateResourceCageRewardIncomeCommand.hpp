#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/runtime/ResourceRuntimeVO.hpp"

namespace quarry {

class AgentSignals;
class IAgentListModel;

/// A mined cage frees an agent of the cage's level on the node the cage stood on.
class CreateResourceCageRewardIncomeCommand final : public MVCCommand<std::shared_ptr<ResourceRuntimeVO>> {
public:
    void Inject(toolkit::Injector& injector) override;
    /// A cage of a level no agent has frees nothing, after one error line.
    void Execute(std::shared_ptr<ResourceRuntimeVO> resource) override;

private:
    std::shared_ptr<IAgentListModel> agentListModel;
    std::shared_ptr<AgentSignals> agentSignals;
};

}  // namespace quarry
