#pragma once

#include <optional>

#include "engine/scene/Component.hpp"

namespace engine {

class TemplateFields;

/// A particle effect as the rules see it: when it was last played and whether it still runs, which is for its
/// lifetime in scaled time after each play. Drawing the particles is the renderer's business.
/// An effect that is not active and enabled does not play; disabling it (or deactivating its object) stops it.
class ParticleEffect final : public Component {
public:
    // --- Playback ---
    /// Starts the effect from its beginning (also when it runs), and with `withChildren` every effect on the
    /// objects below this one.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    /// True from a play until its lifetime has passed or it is stopped.
    [[nodiscard]] bool IsPlaying() const;
    /// The clock's scaled time (`Clock::Time`) of the frame of the last play; nothing before the first.
    [[nodiscard]] std::optional<double> PlayedAt() const { return playedAt; }
    /// Plays so far (restarts included).
    [[nodiscard]] int PlayCount() const { return playCount; }

    // --- Settings ---
    /// Seconds one play runs.
    [[nodiscard]] float Lifetime() const { return lifetime; }
    /// At least 0.
    void SetLifetime(float seconds);
    /// Whether the effect plays by itself (without its children) each time it becomes active and enabled.
    [[nodiscard]] bool PlaysOnActivation() const { return playsOnActivation; }
    void SetPlaysOnActivation(bool plays) { playsOnActivation = plays; }

    /// Fields "lifetime" (1), "playOnActivation" (false).
    void ReadFields(const TemplateFields& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayThis();
    template <typename Action>
    static void ForEachEffectBelow(GameObject& object, const Action& action);
    [[nodiscard]] double Now() const;

    std::optional<double> playedAt;
    int playCount = 0;
    float lifetime = 1.0f;
    bool isPlaying = false;
    bool playsOnActivation = false;
};

}  // namespace engine
