/*
 * Passes the injected creation request to a function and does no creation work of its own.
 */
#include "gameplay/agents/CreateAgentCommand.hpp"

#include "gameplay/agents/CreateAgentFunction.hpp"
#include "toolkit/Injector.hpp"

namespace quarry {

void CreateAgentCommand::Inject(toolkit::Injector& injector) {
    MVCCommand::Inject(injector);
    injector.Get(_agentCreationInfoContainer);
    injector.Get(_functionBinder);
}

void CreateAgentCommand::Execute() {
    // The new agent is returned but dropped, since a command hands back no result.
    static_cast<void>(
        _functionBinder->Run<std::shared_ptr<AgentRuntimeVO>, CreateAgentFunction>(_agentCreationInfoContainer));
}

}  // namespace quarry
