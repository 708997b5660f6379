#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "model/grid/NodeMovementInfoContainer.hpp"
#include "model/lists/IAgentListModel.hpp"
#include "model/signals/GridSignals.hpp"

namespace quarry {

/// Moves agents to new nodes: every move's value object and saved record first, then one
/// `GridSignals.NodeMovementSuccess` with the whole container, so a swap frees both old nodes before taking any.
class ReplaceAgentsNodeDataCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    std::shared_ptr<NodeMovementInfoContainer> _nodeMovementInfoContainer;
    std::shared_ptr<IAgentListModel> _agentListModel;
    std::shared_ptr<GridSignals> _gridSignals;
};

}  // namespace quarry
