#pragma once

#include <vector>

#include "engine/animation/AnimationEvent.hpp"

namespace engine {

/// The timing of one animation: its length in seconds, whether it starts over at its end, and its events in time
/// order. A clip of length 0 (a state without one) is at its end as soon as it starts.
struct AnimationClip {
    float length = 0.0f;
    bool isLooping = false;
    std::vector<AnimationEvent> events;
};

}  // namespace engine
