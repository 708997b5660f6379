/*
 * Answers both movement queries with null whatever the node, so callers must check the result;
 * EntityRuntimeVO overrides them to ask its view.
 */
#include "model/runtime/EntityRuntimeVOBase.hpp"

namespace quarry {

std::shared_ptr<NodeMovementInfoContainer> EntityRuntimeVOBase::GetMovementInfoContainer(
    Vector2Int targetNodeId) const {
    static_cast<void>(targetNodeId);
    return nullptr;
}

std::shared_ptr<NodeMovementData> EntityRuntimeVOBase::GetMovementData(std::optional<Vector2Int> newNodeId) const {
    static_cast<void>(newNodeId);
    return nullptr;
}

}  // namespace quarry
