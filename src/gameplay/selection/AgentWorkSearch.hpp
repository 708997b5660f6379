#pragma once

#include <memory>

#include "model/runtime/IAssignorEntityRuntimeVO.hpp"
#include "model/signals/AgentSignals.hpp"

namespace quarry {

/// How the drop rules send an agent to look for something to mine beside it.
class AgentWorkSearch {
public:
    AgentWorkSearch() = delete;

    /// `AgentSignals.SearchAssignableNeighbours` with a new search holding only the agent; nothing for no agent.
    static void Start(AgentSignals& agentSignals, std::shared_ptr<IAssignorEntityRuntimeVO> agent);
};

}  // namespace quarry
