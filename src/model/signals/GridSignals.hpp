#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.hpp"
#include "engine/scene/Object.hpp"
#include "model/ModelFwd.hpp"
#include "model/Vector2Int.hpp"
#include "toolkit/Signal.hpp"

namespace quarry {

/// Grid occupancy and pointer input on the ground.
class GridSignals : public engine::Object {
public:
    /// Placed entity views may now report the nodes they cover.
    toolkit::Signal<> InitEntity;
    toolkit::Signal<std::shared_ptr<NodeMovementInfoContainer>> InitNodeOccupationComplete;
    toolkit::Signal<std::shared_ptr<NodeMovementInfoContainer>> NodeMovementSuccess;
    toolkit::Signal<std::shared_ptr<NodeMovementInfoContainer>> SetOccupiedNodesToAvailable;
    toolkit::Signal<std::vector<std::shared_ptr<Node>>> SetOccupiedNodeList;
    toolkit::Signal<std::vector<std::shared_ptr<Node>>> SetAvailableNodeList;
    /// (world point where the pointer went down)
    toolkit::Signal<engine::Vector3> StartNodeSelector;
    /// (world point of the held pointer)
    toolkit::Signal<engine::Vector3> DraggingSelectedEntity;
    toolkit::Signal<> SelectedEntityReleased;
    toolkit::Signal<> SelectedEntityReleaseFailed;
    /// (node id)
    toolkit::Signal<Vector2Int> RemoveEntityNodeData;
    /// (indicator key, node id, assignee view)
    toolkit::Signal<std::string, Vector2Int, std::shared_ptr<IEntityView>> HighlightAssigneeAvailableNode;
    /// (indicator key)
    toolkit::Signal<std::string> DisableHighlightAssigneeAvailableNode;
    /// (indicator key, target node)
    toolkit::Signal<std::string, std::shared_ptr<Node>> DraggingEntityTargetNodeIndicatorChanged;
    /// (indicator key)
    toolkit::Signal<std::string> DisableDraggingEntityTargetNodeIndicator;
};

}  // namespace quarry
