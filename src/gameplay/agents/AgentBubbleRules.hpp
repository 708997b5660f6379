#pragma once

#include <memory>

namespace quarry {

class IAgentBubbleView;
class IAgentListModel;
class IGridModel;

/// What a bubble on the grid does to the models; the bubble's mediator calls these, in this order over its life.
class AgentBubbleRules {
public:
    AgentBubbleRules() = delete;

    /// At registration: the bubble's start node becomes Occupied while the bubble stands.
    static void OccupyNode(const IAgentBubbleView& bubbleView, IGridModel& gridModel);
    /// At the press, before the burst is shown: the occupancy record of the bubble's start node goes, so the agent
    /// created in its place can take the node.
    static void FreeNode(const IAgentBubbleView& bubbleView, IGridModel& gridModel);
    /// After the burst has begun: the agent list opens the bubble (an agent of its level on its node).
    static void Open(const std::shared_ptr<IAgentBubbleView>& bubbleView, IAgentListModel& agentListModel);
};

}  // namespace quarry
