#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vector3.hpp"
#include "engine/scene/Object.hpp"
#include "model/ModelFwd.hpp"
#include "model/Vector2Int.hpp"
#include "model/enums/Direction.hpp"

namespace engine {
class Transform;
}  // namespace engine

namespace quarry {

/// Anything placed on grid nodes: its size in nodes, its start node and the nodes it covers.
class INodeView : public virtual engine::Object {
public:
    /// Width and depth in nodes.
    [[nodiscard]] virtual Vector2Int NodeSize() const = 0;
    [[nodiscard]] virtual engine::Transform& transform() const = 0;
    /// Collects the local nodes, then works out the start node from the view's position on the grid.
    virtual void InitNode() = 0;
    /// The start node: the node the view stands on.
    [[nodiscard]] virtual Vector2Int GetNodeId() const = 0;
    virtual void CalculateNodeId() = 0;
    /// The mean of the local nodes' world positions on the ground plane (y = 0).
    [[nodiscard]] virtual engine::Vector3 GetCenterPosition() const = 0;
    /// The local nodes as the last `InitNode` collected them.
    [[nodiscard]] virtual const std::vector<std::shared_ptr<LocalNode>>& GetLocalNodeList() const = 0;
    /// The start node's neighbour on that side; nothing off the grid.
    [[nodiscard]] virtual std::optional<Vector2Int> GetNeighbourNodeId(Direction direction) const = 0;
};

}  // namespace quarry
