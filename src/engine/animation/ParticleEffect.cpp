/*
 * Tracks plays by the clock instead of a per-frame update: a play stamps the scaled time, and each
 * query works out from that stamp and the lifetime whether the effect still runs. Playing and
 * stopping act on this component first, then walk the objects below it. Enabling may start a play;
 * disabling clears the flag.
 */
#include "engine/animation/ParticleEffect.hpp"

#include <algorithm>
#include <memory>

#include "engine/loop/Engine.hpp"
#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

void ParticleEffect::Play(bool withChildren) {
    PlayThis();
    if (withChildren && HasGameObject()) {
        ForEachEffectBelow(GetGameObject(), [](ParticleEffect& effect) { effect.PlayThis(); });
    }
}

void ParticleEffect::Stop(bool withChildren) {
    isPlaying = false;
    if (withChildren && HasGameObject()) {
        ForEachEffectBelow(GetGameObject(), [](ParticleEffect& effect) { effect.isPlaying = false; });
    }
}

bool ParticleEffect::IsPlaying() const {
    // The flag is set only after playedAt, so the dereference always finds a value. With a
    // lifetime of 1 and a play at 10.0, a query at 10.5 gives true and one at 11.0 gives false.
    return isPlaying && IsActiveAndEnabled() && Now() - *playedAt < lifetime;
}

void ParticleEffect::SetLifetime(float seconds) {
    lifetime = std::max(seconds, 0.0f);
}

void ParticleEffect::PlayThis() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    playedAt = Now();
    ++playCount;
    isPlaying = true;
}

template <typename Action>
void ParticleEffect::ForEachEffectBelow(GameObject& object, const Action& action) {
    for (GameObject* child : object.GetChildren()) {
        for (const std::shared_ptr<ParticleEffect>& effect : child->GetComponents<ParticleEffect>()) {
            action(*effect);
        }
        // Descends even through children without an effect, so deeper ones are still reached.
        ForEachEffectBelow(*child, action);
    }
}

double ParticleEffect::Now() const {
    return GetGameObject().GetScene().GetEngine().GetClock().Time();
}

void ParticleEffect::OnEnable() {
    if (playsOnActivation) {
        PlayThis();
    }
}

void ParticleEffect::OnDisable() {
    isPlaying = false;
}

void ParticleEffect::ReadFields(const TemplateFields& fields) {
    const float seconds = fields.ReadFloat("lifetime", lifetime);
    if (seconds < 0.0f) {
        fields.Report("lifetime", "is below 0; using 0");
    }
    SetLifetime(seconds);
    playsOnActivation = fields.ReadBool("playOnActivation", playsOnActivation);
}

}  // namespace engine
