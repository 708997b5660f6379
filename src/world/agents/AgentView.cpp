/*
 * Moves, turns and poses a miner. Drags and glides report through the same position event, so a
 * listener can follow the miner without knowing which of the two moves it. Select and Drag stop a
 * glide first, which keeps the two from competing for the position. The poses are combinations of
 * three animator flags, with at most one of them set.
 */
#include "world/agents/AgentView.hpp"

#include "engine/loop/Engine.hpp"
#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/Tween.hpp"
#include "model/grid/Node.hpp"
#include "world/indicators/GridAxisFacing.hpp"

namespace quarry {

void AgentView::AssignedToEntity(engine::Vector3 assigneeCenterPosition, const std::shared_ptr<Node>& centerNode) {
    // Without a centre node there is no direction to derive, so the miner keeps its rotation and
    // only starts mining.
    if (centerNode) {
        GetTransform().SetRotation(GridAxisFacing::Rotation(centerNode->center, assigneeCenterPosition));
    }
    MiningAnimation();
}

void AgentView::UnAssignedToEntity() {
    IdleAnimation();
}

void AgentView::Select() {
    StopGlide();
    SelectableEvents::Select();
}

void AgentView::Drag(engine::Vector3 position) {
    StopGlide();
    // The reach grows with frame time: a 0.02 s frame allows 30 * 0.02 = 0.6 units, so a pointer 3
    // units away is approached by a fifth of the distance.
    const float reach = kDragSpeed * GetGameObject().GetScene().GetEngine().GetClock().DeltaTime();
    const engine::Vector3 from = GetTransform().Position();
    const engine::Vector3 step = position - from;
    const float distance = step.Length();
    // Within reach the miner lands exactly on the point. A distance of zero takes this branch as
    // well, which keeps the division from a zero divisor.
    const engine::Vector3 moved = distance <= reach ? position : from + step * (reach / distance);
    GetTransform().SetPosition(moved);
    if (onDragging) {
        onDragging(moved);
    }
    RaisePositionChanged(moved);
}

std::shared_ptr<engine::Tween> AgentView::SetNodeSmooth(const std::shared_ptr<Node>& node, float duration) {
    std::shared_ptr<engine::Tween> glide = PoolableAssignorView::SetNodeSmooth(node, duration);
    glide->OnUpdate([this] { RaisePositionChanged(GetTransform().Position()); });
    return glide;
}

void AgentView::OnGetFromPool() {
    PoolableAssignorView::OnGetFromPool();
    // A reused miner may still have the pose and rotation of its last use; the idle pose resets
    // both.
    IdleAnimation();
}

void AgentView::LookCamera() {
    GetTransform().SetRotation(engine::Quaternion::FromEuler({0.0f, 180.0f, 0.0f}));
}

void AgentView::IdleAnimation() {
    SetPose(false, false, false);
    // Turning back to the camera undoes the turn toward the work made in AssignedToEntity.
    LookCamera();
}

void AgentView::FloatingAnimation() {
    SetPose(true, false, false);
}

void AgentView::MiningAnimation() {
    SetPose(false, true, false);
}

void AgentView::MiningCompletedAnimation() {
    SetPose(false, false, true);
}

void AgentView::SetPose(bool floating, bool mining, bool completed) {
    if (!_animator) {
        return;
    }
    // All three flags are written each time, so a new pose also clears the previous one.
    _animator->SetBool(IsFloating, floating);
    _animator->SetBool(IsMining, mining);
    _animator->SetBool(IsCompleted, completed);
}

void AgentView::RaisePositionChanged(engine::Vector3 position) const {
    if (onPositionChanged) {
        onPositionChanged(position);
    }
}

void AgentView::ReadFields(const engine::TemplateFields& fields) {
    PoolableAssignorView::ReadFields(fields);
    fields.ReadComponentReference<engine::Animator>(
        "_animator", [this](const std::shared_ptr<engine::Animator>& animator) { _animator = animator; });
    fields.ReadComponentReference<AgentAnimatorEventsTransmitter>(
        "agentAnimatorEventsTransmitter", [this](const std::shared_ptr<AgentAnimatorEventsTransmitter>& transmitter) {
            agentAnimatorEventsTransmitter = transmitter;
        });
}

}  // namespace quarry
