#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/TransformTween.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {

class CanvasGroup;
class Graphic;
class Object;
class RectTransform;
class Transform;

/// Makes the tweens of a running game and plays them in the tween phase of each frame (one runner per engine:
/// `Engine::Tweens()`). A tween is in the runner as soon as its factory returns and plays from the next tween
/// phase on (that of the same frame when it is made in Update); value tweens follow the default ease
/// (`kDefaultEase`) unless told otherwise.
///
/// Order: tweens play in the order they were made. One made during the tween phase (in a callback) first plays
/// in the next frame's. Killing tweens from a callback, its own tween or every tween of its target included,
/// is safe: a killed tween plays no further and runs no further callbacks.
class TweenRunner {
public:
    TweenRunner() = default;
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // --- Scene objects ---
    /// Moves the world position.
    std::shared_ptr<Tween> Move(Transform& transform, Vector3 end, float duration);
    std::shared_ptr<Tween> LocalMove(Transform& transform, Vector3 end, float duration);
    std::shared_ptr<Tween> Scale(Transform& transform, Vector3 end, float duration);
    /// Turns the local rotation to `end` Euler degrees, by the shortest way or the whole way.
    std::shared_ptr<Tween> LocalRotate(Transform& transform, Vector3 end, float duration,
                                       RotationMode mode = RotationMode::Shortest);
    std::shared_ptr<Tween> AnchorMove(RectTransform& rect, Vector2 end, float duration);
    /// Moves the alpha of an image's or a text's colour.
    std::shared_ptr<Tween> Fade(Graphic& graphic, float endAlpha, float duration);
    std::shared_ptr<Tween> Fade(CanvasGroup& group, float endAlpha, float duration);

    // --- Plain values ---
    /// A float behind a getter and a setter; the start is read when the first pass begins.
    std::shared_ptr<Tween> To(std::function<float()> getter, std::function<void(float)> setter, float end,
                              float duration);
    /// A float from `start` to `end`, each value handed to `setter`.
    std::shared_ptr<Tween> Float(float start, float end, float duration, std::function<void(float)> setter);

    // --- Time lines ---
    /// An empty sequence to build at once (see `Sequence`).
    std::shared_ptr<Sequence> CreateSequence();
    /// Calls `callback` once `seconds` have passed; by default in real time, whatever the game's time scale.
    std::shared_ptr<Tween> DelayedCall(float seconds, std::function<void()> callback,
                                       TimeMode mode = TimeMode::Unscaled);

    // --- Killing ---
    /// Kills every tween in the runner tied to `target` (tweens inside sequences are the sequence's to end) and
    /// returns how many; with `complete`, each first jumps to its end and runs its completion callback.
    std::size_t Kill(const Object& target, bool complete = false);
    /// Every tween of the transform's object: its moves, scale and rotation tweens.
    std::size_t Kill(const Transform& transform, bool complete = false);

    // --- Frames ---
    /// The tween phase: scaled tweens move on by `scaledSeconds`, unscaled ones by `unscaledSeconds`.
    void Advance(float scaledSeconds, float unscaledSeconds);
    /// Tweens in the runner that have not ended (a sequence counts once, with what it holds).
    [[nodiscard]] std::size_t ActiveCount() const;

private:
    template <typename T>
    std::shared_ptr<T> Add(std::shared_ptr<T> tween);
    void RemoveEnded();

    std::vector<std::shared_ptr<Tween>> tweens;
    bool isAdvancing = false;
};

}  // namespace engine
