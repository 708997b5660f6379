#pragma once

#include <memory>

namespace quarry {

class IAgentBubbleView;
class IGridModel;

/// What a bubble on the grid does to the models; the bubble's mediator calls these.
class AgentBubbleRules {
public:
    AgentBubbleRules() = delete;

    /// At registration: the bubble's start node becomes Occupied while the bubble stands.
    static void OccupyNode(const IAgentBubbleView& bubbleView, IGridModel& gridModel);
    /// At the press, before the burst is shown: the occupancy record of the bubble's start node goes, so the agent
    /// created in its place can take the node.
    static void FreeNode(const IAgentBubbleView& bubbleView, IGridModel& gridModel);
};

}  // namespace quarry
