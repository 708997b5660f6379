#pragma once

#include "engine/math/Color.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/scene/Object.hpp"
#include "model/Vector2Int.hpp"
#include "model/enums/NodeState.hpp"

namespace engine {
class DebugShapes;
}  // namespace engine

namespace quarry {

/// One square cell of the grid; travels as `std::shared_ptr<Node>` and is compared by identity.
class Node : public engine::Object {
public:
    /// Starts Available, inactive and not an agent slot.
    Node(engine::Vector3 center, engine::Vector3 scale, Vector2Int id);

    void SetAvailable() { state = NodeState::Available; }
    void SetOccupied() { state = NodeState::Occupied; }
    /// The grid overlay's box: Occupied, solid red at full scale; a free slot, solid yellow at half scale;
    /// any other free node, a wire box in `color` at full scale.
    void Draw(engine::DebugShapes& shapes, engine::Color color) const;

    /// Takes part in play; the current level's nodes become active late in the level load.
    bool isActive = false;
    engine::Vector3 center;
    engine::Vector3 scale;
    /// A cell where a bought agent may appear.
    bool isSlot = false;
    NodeState state = NodeState::Available;
    Vector2Int id;
};

}  // namespace quarry
