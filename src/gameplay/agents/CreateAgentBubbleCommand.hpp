#pragma once

#include <memory>

#include "engine/platform/GuidSource.hpp"
#include "framework/command/MVCCommand.hpp"
#include "framework/function/IMVCFunctionBinder.hpp"
#include "model/grid/IGridModel.hpp"
#include "model/lists/AgentCreationInfoContainer.hpp"
#include "model/lists/IAgentListModel.hpp"
#include "model/pool/IPoolListModel.hpp"

namespace quarry {

/// Puts a bubble holding a new agent on the requested node, or on the first free slot when the request names no
/// node (the slot's id is then written into the request). The node need not be a slot.
/// Order: the node (no free slot, or a node not on this grid: one error line and nothing taken from the pool), a
/// bubble view from the pool set on the node and registered, its value object with a new runtime id, the
/// occupancy record of that one node, then the agent list's bubble table and saved bubble.
class CreateAgentBubbleCommand final : public MVCCommand<> {
public:
    void Inject(toolkit::Injector& injector) override;
    void Execute() override;

private:
    [[nodiscard]] std::shared_ptr<Node> FindNode();

    std::shared_ptr<AgentCreationInfoContainer> _agentCreationInfoContainer;
    std::shared_ptr<IGridModel> _gridModel;
    std::shared_ptr<IAgentListModel> _agentListModel;
    std::shared_ptr<IPoolListModel> _poolListModel;
    std::shared_ptr<IMVCFunctionBinder> _functionBinder;
    std::shared_ptr<engine::GuidSource> _guidSource;
};

}  // namespace quarry
