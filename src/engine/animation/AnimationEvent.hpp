#pragma once

#include <string>

namespace engine {

/// A named message that an animation sends to the components of its object (`SendMessageToComponents`) when
/// its playhead reaches `normalizedTime`: 0 is the clip's start, 1 its end.
struct AnimationEvent {
    float normalizedTime = 0.0f;
    std::string message;
};

}  // namespace engine
