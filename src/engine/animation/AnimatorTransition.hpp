#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/animation/AnimatorCondition.hpp"

namespace engine {

/// A way to another state (`target`, its index in the controller), taken when every condition holds and, with an
/// exit time, once the current state has played that far (normalised: 1 is the end of its clip, 1.5 halfway
/// through its second pass). Taking it clears the triggers its conditions name.
struct AnimatorTransition {
    std::size_t target = 0;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;
};

}  // namespace engine
