/*
 * Marks the grid nodes under an entity's markers with debug boxes. LateUpdate calls DrawLocalNodes
 * only while the overlay is enabled; that method looks for the grid above its own object, turns
 * each marker into a grid node and draws a box there. Nothing is cached, so markers and grid are
 * looked up afresh on each draw.
 */
#include "world/debug/NodeRenderer.hpp"

#include <memory>
#include <vector>

#include "engine/debug/DebugShapes.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "framework/context/ActiveDescendants.hpp"
#include "model/grid/LocalNode.hpp"
#include "model/grid/Node.hpp"
#include "world/grid/GridView.hpp"

namespace quarry {

void NodeRenderer::LateUpdate() {
    if (GetGameObject().GetScene().GetEngine().GetDebugShapes().IsEnabled()) {
        DrawLocalNodes();
    }
}

void NodeRenderer::DrawLocalNodes() const {
    const engine::GameObject* parent = GetGameObject().GetParent();
    // The search starts at the parent, so an object without a parent has no grid and draws
    // nothing.
    const std::shared_ptr<GridView> grid = parent ? parent->GetComponentInParent<GridView>() : nullptr;
    if (!_showLocalNodes || !grid) {
        return;
    }
    constexpr engine::Color kYellow{1.0f, 0.92f, 0.016f, 1.0f};
    engine::DebugShapes& shapes = GetGameObject().GetScene().GetEngine().GetDebugShapes();
    std::vector<std::shared_ptr<LocalNode>> markers = GetGameObject().GetComponents<LocalNode>();
    CollectActiveDescendantComponents(GetGameObject(), markers);
    for (const std::shared_ptr<LocalNode>& marker : markers) {
        // A marker that resolves to no grid node gets no box.
        if (const std::shared_ptr<Node> node = grid->GetNode(marker->GetLocalNodeId(grid->transform()))) {
            // With the default offset of 1.5, a node centred at height 0 gets its box at height
            // 1.5.
            shapes.DrawSolidBox(node->center + engine::Vector3{0.0f, _offsetY, 0.0f}, kBoxSize, kYellow);
        }
    }
}

void NodeRenderer::ReadFields(const engine::TemplateFields& fields) {
    _showLocalNodes = fields.ReadBool("_showLocalNodes", _showLocalNodes);
    _offsetY = fields.ReadFloat("_offsetY", _offsetY);
}

}  // namespace quarry
