#pragma once

#include "gameplay/grid/NodeMovementCommandBase.hpp"

namespace quarry {

/// For each move in order: the nodes the entity covers at its new node become its record and are reported
/// Occupied. Runs when entities are placed, and after the old nodes of a move were freed.
class SetNodesAsOccupiedCommand final : public NodeMovementCommandBase {
public:
    void Execute() override;
};

}  // namespace quarry
