#pragma once

#include <functional>

#include "engine/tween/ValueTween.hpp"

namespace engine {

/// Moves a float that only its getter and setter know (a blend-shape weight, a counter, an alpha written
/// elsewhere). Made by `TweenRunner`; tied to nothing unless given a target with `WithTarget`.
class FloatTween final : public ValueTween {
public:
    /// The start is read through `getter` when the first pass begins.
    FloatTween(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    /// Runs from `start`; nothing is read.
    FloatTween(float start, std::function<void(float)> setter, float end, float duration);

private:
    [[nodiscard]] Vector3 Read() const override;
    void Write(Vector3 value) override;

    std::function<float()> getter;
    std::function<void(float)> setter;
};

}  // namespace engine
