/*
 * Sets up a grid cell and draws it as one debug box chosen by its state and slot flag.
 */
#include "model/grid/Node.hpp"

#include "engine/debug/DebugShapes.hpp"

namespace quarry {

Node::Node(engine::Vector3 center, engine::Vector3 scale, Vector2Int id) : center(center), scale(scale), id(id) {}

void Node::Draw(engine::DebugShapes& shapes, engine::Color color) const {
    constexpr engine::Color kOccupied{1.0f, 0.0f, 0.0f, 1.0f};
    constexpr engine::Color kFreeSlot{1.0f, 0.92f, 0.016f, 1.0f};
    // Occupancy is tested first, so an occupied slot is red, not yellow.
    if (state == NodeState::Occupied) {
        shapes.DrawSolidBox(center, scale, kOccupied);
    } else if (isSlot) {
        shapes.DrawSolidBox(center, scale * 0.5f, kFreeSlot);
    } else {
        shapes.DrawWireBox(center, scale, color);
    }
}

}  // namespace quarry
