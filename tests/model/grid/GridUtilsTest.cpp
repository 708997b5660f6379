/*
 * Pins the arithmetic that turns a world point into a node id and a node id into its neighbours.
 * The functions under test are static and keep no state, so the cases are independent of each
 * other.
 */
#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

#include "model/grid/GridUtils.hpp"

namespace {

using quarry::Direction;
using quarry::GridUtils;
using quarry::Vector2Int;

struct NodeIdCase {
    std::string_view name;
    // x becomes the id's x and z becomes its y; the cases keep the height at 0.
    engine::Vector3 point;
    Vector2Int expected;
};

// Halves go to the even integer: rounding away from zero would give (3, -2), (1, 3) and (2, 4).
constexpr std::array kNodeIds{
    NodeIdCase{"halves to even on both axes", {2.5f, 0.0f, -1.5f}, {2, -2}},
    NodeIdCase{"half up to even, below half down", {3.5f, 0.0f, 0.49f}, {4, 0}},
    NodeIdCase{"half down to even zero", {0.5f, 0.0f, 2.5f}, {0, 2}},
    NodeIdCase{"odd halves up to even", {1.5f, 0.0f, 3.5f}, {2, 4}},
};

TEST(GridUtilsTest, NodeIdRoundsHalvesToEven) {
    for (const NodeIdCase& c : kNodeIds) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GridUtils::CalculateNodeId(c.point), c.expected);
    }
}

TEST(GridUtilsTest, NeighboursAreVisitedLeftRightUpDown) {
    std::vector<Vector2Int> visited;
    for (Direction direction : GridUtils::kNeighbourOrder) {
        visited.push_back(GridUtils::GetNeighbourNodeId({3, 3}, direction).value());
    }
    // Left is +x and Right is -x, the reverse of the usual screen sense. Neighbour lists elsewhere
    // depend on this order as well as on the offsets.
    const std::vector<Vector2Int> expected{{4, 3}, {2, 3}, {3, 4}, {3, 2}};
    EXPECT_EQ(visited, expected);
}

TEST(GridUtilsTest, UnknownDirectionHasNoNeighbour) {
    // The cast makes a value outside the four directions visited above; the answer must be an
    // empty optional, not a node id.
    EXPECT_FALSE(GridUtils::GetNeighbourNodeId({3, 3}, static_cast<Direction>(7)).has_value());
}

}  // namespace
