#include "engine/tween/Ease.hpp"

#include <cmath>

namespace engine {

namespace {

constexpr float kBackOvershoot = 1.70158f;

float InOutPower(float t, float power) {
    return t < 0.5f ? std::pow(2.0f, power - 1.0f) * std::pow(t, power)
                    : 1.0f - std::pow(-2.0f * t + 2.0f, power) / 2.0f;
}

}  // namespace

float ApplyEase(Ease ease, float t) {
    // The ends are pinned so that a tween lands exactly on its end value whatever the curve's rounding.
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutCubic:
            return InOutPower(t, 3.0f);
        case Ease::InOutQuart:
            return InOutPower(t, 4.0f);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
        }
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
    }
    return t;
}

}  // namespace engine
