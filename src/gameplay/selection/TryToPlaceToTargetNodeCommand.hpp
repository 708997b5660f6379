#pragma once

#include <memory>

#include "framework/command/MVCCommand.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"
#include "model/grid/IGridModel.hpp"
#include "model/grid/ISelectedEntityModel.hpp"
#include "model/signals/AgentSignals.hpp"
#include "model/signals/GridSignals.hpp"

namespace quarry {

/// A drop onto a free node, or back onto the agent's own start node: the agent is placed there, looks for work,
/// and the release ends. A drop onto something still being mined goes on to placing and assigning only when the
/// highlighted node is one of its free nodes; onto decoration, or onto something mined without such a node, the
/// agent goes back to its start node. A drop onto an agent, a bubble or a reward goes on to the merge.
class TryToPlaceToTargetNodeCommand final : public MVCCommand<std::shared_ptr<Node>> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute(std::shared_ptr<Node> highlightedNode) override;

private:
    void Place(const std::shared_ptr<Node>& targetNode);
    void SendBack();

    std::shared_ptr<ISelectedEntityModel> _selectedEntityModel;
    std::shared_ptr<IGridModel> _gridModel;
    std::shared_ptr<IMVCFunctionBinder> _functionBinder;
    std::shared_ptr<AgentSignals> _agentSignals;
    std::shared_ptr<GridSignals> _gridSignals;
};

}  // namespace quarry
