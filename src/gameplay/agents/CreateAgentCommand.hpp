#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"
#include "model/lists/AgentCreationInfoContainer.hpp"

namespace quarry {

/// Creates the requested agent (`CreateAgentFunction`); the sequence's next command places it and restores the
/// assignments.
class CreateAgentCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<AgentCreationInfoContainer> _agentCreationInfoContainer;
    std::shared_ptr<IMVCFunctionBinder> _functionBinder;
};

}  // namespace quarry
