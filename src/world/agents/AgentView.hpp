#pragma once

#include <memory>

#include "engine/animation/Animator.hpp"
#include "model/views/IAgentView.hpp"
#include "model/views/IMergeable.hpp"
#include "model/views/SelectableEvents.hpp"
#include "world/agents/AgentAnimatorEventsTransmitter.hpp"
#include "world/entities/PoolableAssignorView.hpp"

namespace quarry {

/// A miner on the grid: follows the pointer while dragged, glides onto its node when dropped, turns toward its
/// work along one grid axis and swings its pick while assigned.
class AgentView final : public PoolableAssignorView,
                        public virtual IAgentView,
                        public SelectableEvents,
                        public virtual IMergeable {
public:
    /// World units per second the miner may cover while it follows the pointer.
    static constexpr float kDragSpeed = 30.0f;
    static constexpr engine::AnimatorParameterId IsFloating = engine::Animator::ParameterId("isFloating");
    static constexpr engine::AnimatorParameterId IsMining = engine::Animator::ParameterId("isMining");
    static constexpr engine::AnimatorParameterId IsCompleted = engine::Animator::ParameterId("isCompleted");

    [[nodiscard]] engine::Transform& transform() const override { return PoolableAssignorView::transform(); }
    void AssignedToEntity(engine::Vector3 assigneeCenterPosition, const std::shared_ptr<Node>& centerNode) override;
    void UnAssignedToEntity() override;

    // --- Selection ---
    [[nodiscard]] bool CanDrag() const override { return true; }
    /// A glide still running stops: the pointer has the miner now.
    void Select() override;
    /// Toward the point by at most `kDragSpeed` times the frame time, then the dragging and position events.
    void Drag(engine::Vector3 position) override;
    /// Nothing: the merge rules carry it out and the grid's burst shows it.
    void Merge() override {}

    /// The entity glide, raising the position event on each of its steps.
    std::shared_ptr<engine::Tween> SetNodeSmooth(const std::shared_ptr<Node>& node, float duration) override;
    void OnGetFromPool() override;

    // --- Poses ---
    void LookCamera();
    void IdleAnimation();
    void FloatingAnimation();
    void MiningAnimation();
    void MiningCompletedAnimation();

    [[nodiscard]] const std::shared_ptr<engine::Animator>& GetAnimator() const { return _animator; }
    void SetAnimator(std::shared_ptr<engine::Animator> animator) { _animator = std::move(animator); }
    [[nodiscard]] const std::shared_ptr<AgentAnimatorEventsTransmitter>& Transmitter() const {
        return agentAnimatorEventsTransmitter;
    }
    void SetTransmitter(std::shared_ptr<AgentAnimatorEventsTransmitter> transmitter) {
        agentAnimatorEventsTransmitter = std::move(transmitter);
    }
    /// Reads "_animator" and "agentAnimatorEventsTransmitter", paths to the model's object, besides the entity's.
    void ReadFields(const engine::TemplateFields& fields);

protected:
    [[nodiscard]] EntityType _entityType() const override { return EntityType::Agent; }

private:
    void SetPose(bool floating, bool mining, bool completed);
    void RaisePositionChanged(engine::Vector3 position) const;

    std::shared_ptr<engine::Animator> _animator;
    std::shared_ptr<AgentAnimatorEventsTransmitter> agentAnimatorEventsTransmitter;
};

}  // namespace quarry
