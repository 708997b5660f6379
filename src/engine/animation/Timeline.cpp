/*
 * Moves a clamped time forward while playing and reports reaching the end once per run. Enabling
 * registers it with the engine's animation runner and disabling takes it off again, so the two
 * must come in pairs; neither touches the time or the playing flag.
 */
#include "engine/animation/Timeline.hpp"

#include <algorithm>

#include "engine/animation/AnimationRunner.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/resources/TemplateFields.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

void Timeline::Play() {
    if (isPlaying) {
        return;
    }
    if (time >= duration) {
        time = 0.0;
    }
    isPlaying = true;
}

void Timeline::Stop() {
    isPlaying = false;
}

void Timeline::SetTime(float seconds) {
    time = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(duration));
}

void Timeline::SetDuration(float seconds) {
    duration = std::max(seconds, 0.0f);
    time = std::min(time, static_cast<double>(duration));
}

void Timeline::OnEnable() {
    runner = &GetGameObject().GetScene().GetEngine().Animations();
    runner->Add(*this);
}

void Timeline::OnDisable() {
    runner->Remove(*this);
    runner = nullptr;
}

void Timeline::Advance(float seconds) {
    if (!isPlaying) {
        return;
    }
    time += seconds;
    if (time < duration) {
        return;
    }
    time = duration;
    // Cleared before the listeners run, so one that calls Play restarts from 0: the time already
    // equals the duration.
    isPlaying = false;
    onEnd.Invoke("Timeline");
}

void Timeline::ReadFields(const TemplateFields& fields) {
    const float seconds = fields.ReadFloat("duration", duration);
    if (seconds < 0.0f) {
        fields.Report("duration", "is below 0; using 0");
    }
    SetDuration(seconds);
}

}  // namespace engine
