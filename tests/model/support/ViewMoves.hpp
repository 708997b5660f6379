#pragma once

#include <memory>
#include <optional>

#include "model/grid/NodeMovementInfoContainer.hpp"
#include "model/views/IEntityView.hpp"

namespace quarry::testing_model {

/// A fake view's move from its start node to `newNodeId` (its start node again without one).
inline std::shared_ptr<NodeMovementData> MoveOf(const IEntityView& view, std::optional<Vector2Int> newNodeId) {
    auto movement = std::make_shared<NodeMovementData>();
    movement->entityType = view.GetEntityType();
    movement->oldNodeId = view.GetNodeId();
    movement->newNodeId = newNodeId.value_or(view.GetNodeId());
    movement->entityRuntimeId = view.GetRuntimeId();
    return movement;
}

inline std::shared_ptr<NodeMovementInfoContainer> ContainerOf(std::shared_ptr<NodeMovementData> movement) {
    auto container = std::make_shared<NodeMovementInfoContainer>();
    container->Add(std::move(movement));
    return container;
}

}  // namespace quarry::testing_model
