/*
 * Drives the forge's effects: a looping blend shape for the pipe hole, animator triggers and a
 * particle burst. Leaving the pool starts the loop and returning ends it, with _pipeHoleAnimation
 * as the handle between the two. The components come from the template's fields, and each effect
 * is skipped when its component is absent.
 */
#include "world/entities/ForgeView.hpp"

#include <memory>

#include "engine/animation/Animator.hpp"
#include "engine/animation/BlendShapes.hpp"
#include "engine/animation/ParticleEffect.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Tween.hpp"

namespace quarry {

namespace {

constexpr int kPipeHoleShape = 0;
// Times are in seconds. A tween starts at its insertion point plus its delay: opening at 1 + 1 =
// 2, ending at 2 + 3 = 5; closing at 6 + 0.5 = 6.5, ending at 6.5 + 4 = 10.5.
constexpr float kOpenAt = 1.0f;
constexpr float kOpenDelay = 1.0f;
constexpr float kOpenSeconds = 3.0f;
constexpr float kCloseAt = 6.0f;
constexpr float kCloseDelay = 0.5f;
constexpr float kCloseSeconds = 4.0f;
// Blend shape weights, from fully closed to fully open.
constexpr float kClosed = 0.0f;
constexpr float kOpen = 100.0f;

}  // namespace

void ForgeView::OnGetFromPool() {
    PoolableEntityView::OnGetFromPool();
    StartPipeAnimation();
}

void ForgeView::OnReturnFromPool() {
    PoolableEntityView::OnReturnFromPool();
    SetPipeHoleWeight(kClosed);
    // The loop has no end of its own, so without this it would go on moving the hole of a view
    // lying in the pool.
    StopPipeAnimation();
}

void ForgeView::AgentBuy() {
    if (_agentBuyParticleSystem) {
        _agentBuyParticleSystem->Play(true);
    }
}

void ForgeView::PlayButtonAnimation() {
    SetTriggerOnBoth("buttons");
}

void ForgeView::PlaySwitchAnimation() {
    SetTriggerOnBoth("switch");
}

void ForgeView::SetTriggerOnBoth(const char* trigger) {
    // Either animator may be missing; the other still gets its trigger.
    for (const std::shared_ptr<engine::Animator>& animator : {_forgeAnimator, _professorAnimator}) {
        if (animator) {
            animator->SetTrigger(trigger);
        }
    }
}

void ForgeView::StartPipeAnimation() {
    SetPipeHoleWeight(kClosed);
    // Ends a loop left from an earlier start, so that two sequences never write the same weight.
    StopPipeAnimation();
    engine::TweenRunner& tweens = GetGameObject().GetScene().GetEngine().Tweens();
    // The tweens write through a weak handle: the sequence may outlive a destroyed view by a frame.
    const std::weak_ptr<ForgeView> weakView = std::dynamic_pointer_cast<ForgeView>(shared_from_this());
    const auto writeWeight = [weakView](float weight) {
        if (const std::shared_ptr<ForgeView> view = weakView.lock()) {
            view->SetPipeHoleWeight(weight);
        }
    };
    const std::shared_ptr<engine::Tween> opening = tweens.Float(kClosed, kOpen, kOpenSeconds, writeWeight);
    opening->WithDelay(kOpenDelay);
    const std::shared_ptr<engine::Tween> closing = tweens.Float(kOpen, kClosed, kCloseSeconds, writeWeight);
    closing->WithDelay(kCloseDelay);
    const std::shared_ptr<engine::Sequence> sequence = tweens.CreateSequence();
    sequence->Insert(kOpenAt, opening).Insert(kCloseAt, closing);
    // Yoyo plays every second lap backwards, so the weight never jumps between laps. One there and
    // back takes 21 s: the backward lap opens over 4 s, holds for 1.5 s, closes over 3 s and rests
    // for 2 s, which joins the next lap's first 2 s into 4 s closed.
    sequence->WithLoops(engine::Tween::kInfiniteLoops, engine::LoopMode::Yoyo);
    sequence->WithTarget(*this);
    // Kept so that StopPipeAnimation can kill it.
    _pipeHoleAnimation = sequence;
}

void ForgeView::StopPipeAnimation() {
    if (_pipeHoleAnimation) {
        _pipeHoleAnimation->Kill();
        _pipeHoleAnimation.reset();
    }
}

void ForgeView::SetPipeHoleWeight(float weight) {
    if (_pipeHoleMeshRenderer) {
        _pipeHoleMeshRenderer->SetBlendShapeWeight(kPipeHoleShape, weight);
    }
}

void ForgeView::ReadFields(const engine::TemplateFields& fields) {
    PoolableEntityView::ReadFields(fields);
    fields.ReadComponentReference<engine::Animator>(
        "_forgeAnimator", [this](const std::shared_ptr<engine::Animator>& animator) { _forgeAnimator = animator; });
    fields.ReadComponentReference<engine::Animator>(
        "_professorAnimator",
        [this](const std::shared_ptr<engine::Animator>& animator) { _professorAnimator = animator; });
    fields.ReadComponentReference<engine::BlendShapes>(
        "_pipeHoleMeshRenderer",
        [this](const std::shared_ptr<engine::BlendShapes>& mesh) { _pipeHoleMeshRenderer = mesh; });
    fields.ReadComponentReference<engine::ParticleEffect>(
        "_agentBuyParticleSystem",
        [this](const std::shared_ptr<engine::ParticleEffect>& effect) { _agentBuyParticleSystem = effect; });
}

}  // namespace quarry
