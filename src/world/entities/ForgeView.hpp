#pragma once

#include <memory>

#include "model/views/IForgeView.hpp"
#include "world/entities/PoolableEntityView.hpp"

namespace engine {
class Animator;
class BlendShapes;
class ParticleEffect;
class TemplateFields;
class Tween;
}  // namespace engine

namespace quarry {

/// The forge's pooled view: a body and its professor with their animators, a pipe whose hole opens and closes
/// in an endless loop while the view is out of the pool, and a burst each time a miner is bought.
class ForgeView final : public PoolableEntityView, public virtual IForgeView {
public:
    // --- Pool ---
    /// Order: the pooled view's activation, then the pipe animation starts from a closed hole.
    void OnGetFromPool() override;
    /// Order: the pooled view's return, then the hole closes and the pipe animation is killed.
    void OnReturnFromPool() override;

    // --- Effects ---
    /// Plays the purchase burst with its child effects.
    void AgentBuy();
    /// Sets the trigger "buttons" on the body and on the professor.
    void PlayButtonAnimation();
    /// Sets the trigger "switch" on the body and on the professor.
    void PlaySwitchAnimation();
    void InitForge() {}

    // --- Fields ---
    [[nodiscard]] const std::shared_ptr<engine::Animator>& ForgeAnimator() const { return _forgeAnimator; }
    [[nodiscard]] const std::shared_ptr<engine::Animator>& ProfessorAnimator() const { return _professorAnimator; }
    [[nodiscard]] const std::shared_ptr<engine::BlendShapes>& PipeHoleMeshRenderer() const {
        return _pipeHoleMeshRenderer;
    }
    [[nodiscard]] const std::shared_ptr<engine::ParticleEffect>& AgentBuyParticleSystem() const {
        return _agentBuyParticleSystem;
    }
    [[nodiscard]] const std::shared_ptr<engine::Tween>& PipeHoleAnimation() const { return _pipeHoleAnimation; }

    /// Reads "_forgeAnimator", "_professorAnimator", "_pipeHoleMeshRenderer" and "_agentBuyParticleSystem", paths
    /// to the objects holding those components, besides the entity's fields.
    void ReadFields(const engine::TemplateFields& fields);

protected:
    [[nodiscard]] EntityType _entityType() const override { return EntityType::Forge; }

private:
    /// The hole opens from 2 s to 5 s and closes from 6.5 s to 10.5 s, then the same backwards, without end.
    void StartPipeAnimation();
    void StopPipeAnimation();
    void SetPipeHoleWeight(float weight);
    void SetTriggerOnBoth(const char* trigger);

    std::shared_ptr<engine::Animator> _forgeAnimator;
    std::shared_ptr<engine::Animator> _professorAnimator;
    std::shared_ptr<engine::BlendShapes> _pipeHoleMeshRenderer;
    std::shared_ptr<engine::ParticleEffect> _agentBuyParticleSystem;
    std::shared_ptr<engine::Tween> _pipeHoleAnimation;
};

}  // namespace quarry
