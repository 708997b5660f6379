/*
 * Carries one float in the x of ValueTween's vector and reaches it through two functions. The
 * constructor that takes a start leaves the getter empty, and calling an empty std::function
 * throws, so Read and Write test theirs first.
 */
#include "engine/tween/FloatTween.hpp"

#include <utility>

namespace engine {

FloatTween::FloatTween(std::function<float()> getter, std::function<void(float)> setter, float end, float duration)
    : ValueTween(duration, {end, 0.0f, 0.0f}), getter(std::move(getter)), setter(std::move(setter)) {}

FloatTween::FloatTween(float start, std::function<void(float)> setter, float end, float duration)
    : ValueTween(duration, {end, 0.0f, 0.0f}), setter(std::move(setter)) {
    SetStart({start, 0.0f, 0.0f});
}

Vector3 FloatTween::Read() const {
    return {getter ? getter() : 0.0f, 0.0f, 0.0f};
}

void FloatTween::Write(Vector3 value) {
    if (setter) {
        setter(value.x);
    }
}

}  // namespace engine
