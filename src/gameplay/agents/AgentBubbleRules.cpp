/*
 * Turns the stages of a bubble's life on the grid into calls on the grid model and the agent list.
 * Nothing is remembered between calls, so the caller must keep their order.
 */
#include "gameplay/agents/AgentBubbleRules.hpp"

#include "model/grid/IGridModel.hpp"
#include "model/grid/IGridView.hpp"
#include "model/lists/IAgentListModel.hpp"
#include "model/utils/LogUtils.hpp"
#include "model/views/IAgentBubbleView.hpp"

namespace quarry {

void AgentBubbleRules::OccupyNode(const IAgentBubbleView& bubbleView, IGridModel& gridModel) {
    const std::shared_ptr<IGridView>& grid = gridModel.View();
    // A missing grid view and an unknown node id both end as null here, so one check covers them.
    const std::shared_ptr<Node> node = grid ? grid->GetNode(bubbleView.GetNodeId()) : nullptr;
    if (!node) {
        LogUtils::LogError(bubbleView, "a bubble stands on no grid node; no node is occupied");
        return;
    }
    gridModel.ForceToOccupiedNode(node);
}

void AgentBubbleRules::FreeNode(const IAgentBubbleView& bubbleView, IGridModel& gridModel) {
    gridModel.RemoveEntityNodeData(bubbleView.GetNodeId());
}

void AgentBubbleRules::Open(const std::shared_ptr<IAgentBubbleView>& bubbleView, IAgentListModel& agentListModel) {
    agentListModel.AgentBubbleClicked(bubbleView);
}

}  // namespace quarry
