#pragma once

#include "gameplay/grid/NodeMovementCommandBase.hpp"

namespace quarry {

/// For each move in order: the entity's recorded nodes are reported Available; the record stays until the next
/// occupation replaces its nodes. A move of an entity no list holds (a bubble, a reward) frees nothing.
class SetOccupiedNodesToAvailableCommand final : public NodeMovementCommandBase {
public:
    void Execute() override;
};

}  // namespace quarry
