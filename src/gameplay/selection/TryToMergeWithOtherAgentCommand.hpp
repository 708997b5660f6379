#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/grid/ISelectedEntityModel.hpp"
#include "model/lists/IAgentListModel.hpp"
#include "model/signals/AgentSignals.hpp"
#include "model/signals/AnalyticsSignals.hpp"

namespace quarry {

/// A drop onto an agent of the dragged agent's level: both become one agent of the next level and the release
/// ends. Agents of other levels, anything that is not an agent, and two agents of the top level go on to the swap.
class TryToMergeWithOtherAgentCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<ISelectedEntityModel> _selectedEntityModel;
    std::shared_ptr<IAgentListModel> _agentListModel;
    std::shared_ptr<AgentSignals> _agentSignals;
    std::shared_ptr<AnalyticsSignals> _analyticsSignals;
};

}  // namespace quarry
