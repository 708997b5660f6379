#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/grid/IGridModel.hpp"
#include "model/grid/ISelectedEntityModel.hpp"
#include "model/lists/IAgentListModel.hpp"
#include "model/signals/AgentSignals.hpp"
#include "model/signals/GridSignals.hpp"

namespace quarry {

/// The last outcome of a drop onto an entity: onto another agent the two change places (the other one, taken off
/// its work first, slides to the dragged agent's start node in 0.2 s) and both look for work; onto anything else
/// the dragged agent goes back to its start node. The release ends here.
class TryToSwapWithOtherAgentCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    void Swap(const std::shared_ptr<AgentRuntimeVO>& target, const std::shared_ptr<Node>& targetNode);

    std::shared_ptr<ISelectedEntityModel> _selectedEntityModel;
    std::shared_ptr<IGridModel> _gridModel;
    std::shared_ptr<IAgentListModel> _agentListModel;
    std::shared_ptr<AgentSignals> _agentSignals;
    std::shared_ptr<GridSignals> _gridSignals;
};

}  // namespace quarry
