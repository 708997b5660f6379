/*
 * Moves an entity's view between nodes, by glide or by jump, and describes such moves as data.
 * Both ways of moving end the running glide and store the new node id before the transform
 * changes.
 */
#include "world/entities/EntityView.hpp"

#include "engine/loop/Engine.hpp"
#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/Tween.hpp"
#include "model/grid/Node.hpp"
#include "model/grid/NodeMovementInfoContainer.hpp"

namespace quarry {

// The node must not be null. Its id counts at once, so GetNodeId already names the target while
// the view is still travelling.
std::shared_ptr<engine::Tween> EntityView::SetNodeSmooth(const std::shared_ptr<Node>& node, float duration) {
    StopGlide();
    SetNodeId(node->id);
    glide = GetGameObject().GetScene().GetEngine().Tweens().Move(GetTransform(), node->center, duration);
    glide->WithEase(engine::Ease::Linear);
    return glide;
}

void EntityView::SetNodeInstant(const std::shared_ptr<Node>& node) {
    StopGlide();
    SetNodeId(node->id);
    GetTransform().SetPosition(node->center);
}

void EntityView::StopGlide() {
    if (glide) {
        glide->Kill();
        glide.reset();
    }
}

std::shared_ptr<NodeMovementInfoContainer> EntityView::GetMovementInfoContainer(
    std::optional<Vector2Int> newNodeId) const {
    auto container = std::make_shared<NodeMovementInfoContainer>();
    container->Add(GetMovementData(newNodeId));
    return container;
}

// The old id is the view's current one, so ask before moving: at (2, 3) with (2, 4) passed, the
// data says from (2, 3) to (2, 4). Without a new id both are (2, 3).
std::shared_ptr<NodeMovementData> EntityView::GetMovementData(std::optional<Vector2Int> newNodeId) const {
    auto movement = std::make_shared<NodeMovementData>();
    movement->newNodeId = newNodeId.value_or(GetNodeId());
    movement->oldNodeId = GetNodeId();
    movement->entityRuntimeId = _runtimeId;
    movement->entityType = _entityType();
    return movement;
}

void EntityView::ReadFields(const engine::TemplateFields& fields) {
    NodeView::ReadFields(fields);
    // The present value is the default, so a missing field changes nothing.
    _name = fields.ReadString("_name", _name);
    _level = fields.ReadInt("_level", _level);
}

}  // namespace quarry
