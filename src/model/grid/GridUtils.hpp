#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vector3.hpp"
#include "model/Vector2Int.hpp"
#include "model/enums/Direction.hpp"

namespace quarry {

class IEntityRuntimeVO;
class IEntityView;
class IGridView;
class LocalNode;
class Node;

/// Geometry of the grid: node ids of points and neighbours of nodes.
class GridUtils {
public:
    /// The order in which neighbours are always visited.
    static constexpr std::array<Direction, 4> kNeighbourOrder{Direction::Left, Direction::Right, Direction::Up,
                                                              Direction::Down};

    /// The node id of a point in grid space: x and z rounded to the nearest integer, halves to the even one.
    [[nodiscard]] static Vector2Int CalculateNodeId(engine::Vector3 gridPoint);
    /// Left is x + 1, Right x - 1, Up y + 1, Down y - 1; any other value has no neighbour.
    [[nodiscard]] static std::optional<Vector2Int> GetNeighbourNodeId(Vector2Int nodeId, Direction direction);

    /// The grid's nodes under the markers, in marker order; markers off the grid are skipped.
    [[nodiscard]] static std::vector<std::shared_ptr<Node>> GetSelfOccupiedNodes(
        const IGridView& grid, const std::vector<std::shared_ptr<LocalNode>>& markers);
    /// The nodes under the view's own markers.
    [[nodiscard]] static std::vector<std::shared_ptr<Node>> GetOccupiedNodeList(const IGridView& grid,
                                                                                const IEntityView& view);
    /// The nodes the entity would cover with its origin on the target node; the view does not move.
    [[nodiscard]] static std::vector<std::shared_ptr<Node>> GetSelfOccupiedNodesByPosition(
        const IGridView& grid, const IEntityRuntimeVO& runtimeVO, Vector2Int targetNodeId);
};

}  // namespace quarry
