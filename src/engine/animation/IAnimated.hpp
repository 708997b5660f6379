#pragma once

namespace engine {

/// Something the engine's animation runner moves on once per frame (an animator, a timeline).
/// Not an `Object`: a component class derives from it beside `Component`, which already brings the one root.
class IAnimated {
public:
    virtual ~IAnimated() = default;
    /// `seconds` of scaled frame time have passed.
    virtual void Advance(float seconds) = 0;
};

}  // namespace engine
