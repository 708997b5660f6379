#pragma once

#include "engine/math/Vector3.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {

/// A tween that moves one value (up to three numbers: a position, a scale, angles, an alpha) from its start to
/// its end. Unless given, the start is read when the first pass begins, after the delay.
class ValueTween : public Tween {
protected:
    ValueTween(float duration, Vector3 end);

    /// The start, instead of the value read when the first pass begins.
    void SetStart(Vector3 value);

    [[nodiscard]] virtual Vector3 Read() const = 0;
    virtual void Write(Vector3 value) = 0;
    /// The end to head for once the start is known (a rotation chooses its way round here).
    [[nodiscard]] virtual Vector3 EndFrom(Vector3 /*start*/, Vector3 requestedEnd) const { return requestedEnd; }

private:
    void Begin() final;
    void Play(double fromSeconds, double toSeconds) final;
    void Jump(double playSeconds) final;
    void WriteAt(double playSeconds);

    Vector3 start{};
    Vector3 end;
    bool hasStart = false;
};

}  // namespace engine
