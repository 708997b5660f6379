/*
 * Groups the typed signals about agents, from creation and bubbles through dragging and merging to
 * removal. It extends AssignorSignals, so the same holder also offers Assign and UnAssign.
 * Payloads are mostly shared pointers, which means every listener works on the same object and
 * sees changes made by the others.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Vector3.hpp"
#include "model/ModelFwd.hpp"
#include "model/signals/AssignorSignals.hpp"
#include "toolkit/Signal.hpp"

namespace quarry {

/// Miners: bubbles, creation, dragging, merging and removal.
class AgentSignals : public AssignorSignals {
public:
    toolkit::Signal<std::shared_ptr<AgentCreationInfoContainer>> CreateToSlot;
    toolkit::Signal<std::shared_ptr<AgentCreationInfoContainer>> Create;
    /// (node, agent level)
    toolkit::Signal<std::shared_ptr<Node>, std::int32_t> AgentBubbleCreated;
    /// (node, agent level)
    toolkit::Signal<std::shared_ptr<Node>, std::int32_t> AgentBubbleOpened;
    // Drag signals carry the general entity interface, so a listener that needs agent members must
    // cast first.
    toolkit::Signal<std::shared_ptr<IEntityRuntimeVO>> DragBegin;
    toolkit::Signal<std::shared_ptr<IEntityRuntimeVO>> DragStopped;
    /// (agent, world point)
    toolkit::Signal<std::shared_ptr<IEntityRuntimeVO>, engine::Vector3> Dragging;
    /// (agent, world point)
    toolkit::Signal<std::shared_ptr<IEntityRuntimeVO>, engine::Vector3> PositionChanging;
    toolkit::Signal<std::shared_ptr<NodeMovementInfoContainer>> ReplaceAgentsNodeData;
    toolkit::Signal<std::shared_ptr<MergeAgentsContainer>> Merge;
    // Unlike the drag signals, the two removal signals carry the concrete agent type and need no
    // cast.
    toolkit::Signal<std::shared_ptr<AgentRuntimeVO>> AttemptToRemove;
    toolkit::Signal<std::shared_ptr<AgentRuntimeVO>> Removed;
    toolkit::Signal<std::shared_ptr<SearchAssigneeNeighboursDataContainer>> SearchAssignableNeighbours;
    toolkit::Signal<std::shared_ptr<IEntityRuntimeVO>> MiningStarted;
    toolkit::Signal<std::shared_ptr<IEntityRuntimeVO>> MiningStopped;
};

}  // namespace quarry
