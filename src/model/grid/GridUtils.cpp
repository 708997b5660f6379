#include "model/grid/GridUtils.hpp"

#include <cmath>

#include "engine/scene/Transform.hpp"
#include "model/grid/IGridView.hpp"
#include "model/grid/LocalNode.hpp"
#include "model/grid/Node.hpp"
#include "model/runtime/IEntityRuntimeVO.hpp"
#include "model/views/IEntityView.hpp"

namespace quarry {

namespace {

// `std::round` sends halves away from zero; node ids need the default rounding mode's halves to even.
std::int32_t RoundHalfToEven(float value) {
    return static_cast<std::int32_t>(std::nearbyint(value));
}

}  // namespace

Vector2Int GridUtils::CalculateNodeId(engine::Vector3 gridPoint) {
    return {RoundHalfToEven(gridPoint.x), RoundHalfToEven(gridPoint.z)};
}

std::optional<Vector2Int> GridUtils::GetNeighbourNodeId(Vector2Int nodeId, Direction direction) {
    switch (direction) {
        case Direction::Left:
            return Vector2Int{nodeId.x + 1, nodeId.y};
        case Direction::Right:
            return Vector2Int{nodeId.x - 1, nodeId.y};
        case Direction::Up:
            return Vector2Int{nodeId.x, nodeId.y + 1};
        case Direction::Down:
            return Vector2Int{nodeId.x, nodeId.y - 1};
    }
    return std::nullopt;
}

std::vector<std::shared_ptr<Node>> GridUtils::GetSelfOccupiedNodes(
    const IGridView& grid, const std::vector<std::shared_ptr<LocalNode>>& markers) {
    std::vector<std::shared_ptr<Node>> nodes;
    for (const std::shared_ptr<LocalNode>& marker : markers) {
        if (std::shared_ptr<Node> node = grid.GetNode(marker->GetLocalNodeId(grid.transform()))) {
            nodes.push_back(std::move(node));
        }
    }
    return nodes;
}

std::vector<std::shared_ptr<Node>> GridUtils::GetOccupiedNodeList(const IGridView& grid, const IEntityView& view) {
    return GetSelfOccupiedNodes(grid, view.GetLocalNodeList());
}

// Each marker keeps its offset from the view and is measured as if the view stood on the target node's centre;
// on the grid at the origin this is the same as moving the markers there, without a temporary scene object.
std::vector<std::shared_ptr<Node>> GridUtils::GetSelfOccupiedNodesByPosition(const IGridView& grid,
                                                                             const IEntityRuntimeVO& runtimeVO,
                                                                             Vector2Int targetNodeId) {
    std::vector<std::shared_ptr<Node>> nodes;
    const std::shared_ptr<IEntityView> view = runtimeVO.BaseView();
    if (!view) {
        return nodes;
    }
    const std::shared_ptr<Node> target = grid.GetNode(targetNodeId);
    const engine::Vector3 targetCenter =
        target ? target->center
               : engine::Vector3{static_cast<float>(targetNodeId.x), 0.0f, static_cast<float>(targetNodeId.y)};
    const engine::Vector3 viewPosition = view->transform().Position();
    for (const std::shared_ptr<LocalNode>& marker : view->GetLocalNodeList()) {
        const engine::Vector3 point = targetCenter + (marker->GetTransform().Position() - viewPosition);
        if (std::shared_ptr<Node> node = grid.GetNode(point)) {
            nodes.push_back(std::move(node));
        }
    }
    return nodes;
}

}  // namespace quarry
