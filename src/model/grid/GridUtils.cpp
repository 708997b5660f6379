#include "model/grid/GridUtils.hpp"

#include <cmath>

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

}  // namespace quarry
