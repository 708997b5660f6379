#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/AnimatorTransition.hpp"

namespace engine {

/// A state of an animator controller: the clip it plays and the transitions that leave it, tried in order.
struct AnimatorState {
    std::string name;
    AnimationClip clip;
    std::vector<AnimatorTransition> transitions;
};

}  // namespace engine
