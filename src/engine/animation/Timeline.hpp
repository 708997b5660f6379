#pragma once

#include "engine/animation/IAnimated.hpp"
#include "engine/loop/CallbackList.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

class AnimationRunner;
class TemplateFields;

/// A stretch of authored time (a reveal, a camera move) that plays in scaled frame time and tells its
/// listeners when it reaches its end, where it stops and keeps the time.
/// Order: it moves on in the animation phase of the frame, with the animators, in the order enabled; while it is
/// disabled or its object inactive a playing timeline holds its time and goes on once enabled again.
class Timeline final : public Component, public IAnimated {
public:
    /// Connect-only: the end listeners run once each time the timeline plays to its end (not when stopped).
    /// One that throws is logged and the others still run.
    [[nodiscard]] CallbackList<Timeline>& OnEnd() { return onEnd; }

    // --- Playback ---
    /// Goes on from the current time; a timeline at its end starts over from 0. Playing one that plays changes
    /// nothing.
    void Play();
    /// Stops where it is: the time stays.
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return isPlaying; }

    // --- Time ---
    /// Seconds from the start.
    [[nodiscard]] float Time() const { return static_cast<float>(time); }
    /// Clamped to [0, duration]; a playing timeline goes on from there.
    void SetTime(float seconds);
    [[nodiscard]] float Duration() const { return duration; }
    /// At least 0; the time is clamped into it.
    void SetDuration(float seconds);

    /// Field "duration" (seconds, 0 unless given).
    void ReadFields(const TemplateFields& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Advance(float seconds) override;

    CallbackList<Timeline> onEnd;
    /// Seconds add up in double, so that N frames of the same step land where N times the step does.
    double time = 0.0;
    float duration = 0.0f;
    bool isPlaying = false;
    AnimationRunner* runner = nullptr;
};

}  // namespace engine
