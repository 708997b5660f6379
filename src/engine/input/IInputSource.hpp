#pragma once

#include <vector>

#include "engine/input/InputEvent.hpp"
#include "engine/scene/Object.hpp"

namespace engine {

/// Where the player's input comes from: the window's events, or a script (tests, `--script`). `Input` asks it
/// once per frame, in the input phase.
class IInputSource : public virtual Object {
public:
    /// Appends, in the order they happened, the events since the last poll.
    virtual void Poll(std::vector<InputEvent>& events) = 0;
    /// True once the source will deliver nothing more (a script played to its end); a button still held is then
    /// released.
    [[nodiscard]] virtual bool HasEnded() const = 0;
};

}  // namespace engine
