#pragma once

#include "engine/tween/ValueTween.hpp"

namespace engine {

class CanvasGroup;

/// Fades a whole user-interface subtree: moves its canvas group's alpha. Made by `TweenRunner`; tied to the group.
class CanvasGroupAlphaTween final : public ValueTween {
public:
    CanvasGroupAlphaTween(CanvasGroup& group, float endAlpha, float duration);

private:
    [[nodiscard]] Vector3 Read() const override;
    void Write(Vector3 value) override;

    CanvasGroup& group;
};

}  // namespace engine
