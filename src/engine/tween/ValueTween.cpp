#include "engine/tween/ValueTween.hpp"

#include <cmath>

namespace engine {

namespace {

Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t), std::lerp(from.z, to.z, t)};
}

}  // namespace

ValueTween::ValueTween(float duration, Vector3 end) : Tween(duration, kDefaultEase), end(end) {}

void ValueTween::SetStart(Vector3 value) {
    start = value;
    hasStart = true;
}

void ValueTween::Begin() {
    if (!hasStart) {
        start = Read();
    }
    end = EndFrom(start, end);
}

void ValueTween::Play(double /*fromSeconds*/, double toSeconds) {
    // Only where play ends matters: the value is a function of the time played.
    WriteAt(toSeconds);
}

void ValueTween::Jump(double playSeconds) {
    WriteAt(playSeconds);
}

void ValueTween::WriteAt(double playSeconds) {
    Write(Lerp(start, end, EasedFractionAt(playSeconds)));
}

}  // namespace engine
