/*
 * Ties a marker object to the grid cell below it. Instantiate creates the marker as a child of a
 * view, ReadFields takes the offset from a template instead, and GetLocalNodeId works out the
 * covered cell on each call.
 */
#include "model/grid/LocalNode.hpp"

#include <cmath>

#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "model/grid/GridUtils.hpp"

namespace quarry {

std::shared_ptr<LocalNode> LocalNode::Instantiate(engine::GameObject& parent, std::int32_t i, std::int32_t j) {
    const std::shared_ptr<engine::GameObject> marker = parent.CreateChild("local_node");
    marker->GetTransform().SetLocalPosition({static_cast<float>(i), 0.0f, static_cast<float>(j)});
    std::shared_ptr<LocalNode> localNode = marker->AddComponent<LocalNode>();
    localNode->localNodeId = {i, j};
    return localNode;
}

Vector2Int LocalNode::GetLocalNodeId(const engine::Transform& gridTransform) const {
    // Nothing is cached, so the answer follows the view when it moves or turns.
    return GridUtils::CalculateNodeId(gridTransform.InverseTransformPoint(GetTransform().Position()));
}

void LocalNode::ReadFields(const engine::TemplateFields& fields) {
    const engine::Vector2 offset =
        fields.ReadVector2("localNodeId", {static_cast<float>(localNodeId.x), static_cast<float>(localNodeId.y)});
    // Rounds before the cast, which would cut 1.9999 down to 1 instead of giving 2.
    localNodeId = {static_cast<std::int32_t>(std::nearbyint(offset.x)),
                   static_cast<std::int32_t>(std::nearbyint(offset.y))};
}

}  // namespace quarry
