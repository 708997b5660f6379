#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/lists/IAgentListModel.hpp"
#include "model/runtime/AgentRuntimeVO.hpp"
#include "model/signals/AgentSignals.hpp"
#include "model/signals/GridSignals.hpp"

namespace quarry {

/// Removes an agent from the grid (a merge takes it away).
/// Order: unassigned when it works on something, its recorded nodes Available, its occupancy record dropped,
/// `AgentSignals.Removed` (its view goes back to the pool), then its value object and saved record.
class AttemptToRemoveAgentCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<AgentRuntimeVO> _agentRuntimeVO;
    std::shared_ptr<IAgentListModel> _agentListModel;
    std::shared_ptr<GridSignals> _gridSignals;
    std::shared_ptr<AgentSignals> _agentSignals;
};

}  // namespace quarry
