/*
 * Works out a gate's centre from its front row of markers, so that the rows behind do not count.
 */
#include "world/entities/GateView.hpp"

#include <memory>

#include "engine/scene/Transform.hpp"
#include "model/grid/LocalNode.hpp"

namespace quarry {

engine::Vector3 GateView::GetCenterPosition() const {
    float sumX = 0.0f;
    int frontCount = 0;
    for (const std::shared_ptr<LocalNode>& marker : GetLocalNodeList()) {
        if (marker->localNodeId.y == 0) {
            sumX += marker->GetTransform().Position().x;
            ++frontCount;
        }
    }
    if (frontCount == 0) {
        return PoolableAssigneeView::GetCenterPosition();
    }
    // Front markers at world x 4, 5 and 6 give 15 / 3 = 5.
    return {sumX / static_cast<float>(frontCount), 0.0f, GetTransform().Position().z};
}

}  // namespace quarry
