/*
 * Every new tween goes through Add into one shared list, so list order is creation order. Advance
 * plays that list once per call, and Kill only ends tweens where they stand. Ended entries stay in
 * the list until RemoveEnded clears them at the end of an Advance. Nothing else here erases
 * entries, which is why the loops that run callbacks can walk the list by index while it grows.
 */
#include "engine/tween/TweenRunner.hpp"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/AnchoredPositionTween.hpp"
#include "engine/tween/CanvasGroupAlphaTween.hpp"
#include "engine/tween/FloatTween.hpp"
#include "engine/tween/GraphicAlphaTween.hpp"

namespace engine {

// The list and the caller share ownership of the tween. Returning the concrete type lets
// CreateSequence hand out a Sequence, while the other factories convert to Tween.
template <typename T>
std::shared_ptr<T> TweenRunner::Add(std::shared_ptr<T> tween) {
    tweens.push_back(tween);
    return tween;
}

// --- Scene objects ---

std::shared_ptr<Tween> TweenRunner::Move(Transform& transform, Vector3 end, float duration) {
    return Add(std::make_shared<TransformTween>(transform, TransformProperty::Position, end, duration));
}

std::shared_ptr<Tween> TweenRunner::LocalMove(Transform& transform, Vector3 end, float duration) {
    return Add(std::make_shared<TransformTween>(transform, TransformProperty::LocalPosition, end, duration));
}

std::shared_ptr<Tween> TweenRunner::Scale(Transform& transform, Vector3 end, float duration) {
    return Add(std::make_shared<TransformTween>(transform, TransformProperty::LocalScale, end, duration));
}

std::shared_ptr<Tween> TweenRunner::LocalRotate(Transform& transform, Vector3 end, float duration, RotationMode mode) {
    return Add(std::make_shared<TransformTween>(transform, TransformProperty::LocalRotation, end, duration, mode));
}

std::shared_ptr<Tween> TweenRunner::AnchorMove(RectTransform& rect, Vector2 end, float duration) {
    return Add(std::make_shared<AnchoredPositionTween>(rect, end, duration));
}

std::shared_ptr<Tween> TweenRunner::Fade(Graphic& graphic, float endAlpha, float duration) {
    return Add(std::make_shared<GraphicAlphaTween>(graphic, endAlpha, duration));
}

std::shared_ptr<Tween> TweenRunner::Fade(CanvasGroup& group, float endAlpha, float duration) {
    return Add(std::make_shared<CanvasGroupAlphaTween>(group, endAlpha, duration));
}

// --- Plain values ---

std::shared_ptr<Tween> TweenRunner::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                                       float duration) {
    return Add(std::make_shared<FloatTween>(std::move(getter), std::move(setter), end, duration));
}

// Passes a start number where To passes a getter, so the caller needs no readable value behind the
// tween.
std::shared_ptr<Tween> TweenRunner::Float(float start, float end, float duration, std::function<void(float)> setter) {
    return Add(std::make_shared<FloatTween>(start, std::move(setter), end, duration));
}

// --- Time lines ---

std::shared_ptr<Sequence> TweenRunner::CreateSequence() {
    return Add(std::make_shared<Sequence>());
}

// CreateSequence has already put the sequence in the list, so it must not go through Add again.
// The callback is appended behind the interval: with `seconds` at 2, it sits 2 seconds into the
// sequence.
std::shared_ptr<Tween> TweenRunner::DelayedCall(float seconds, std::function<void()> callback, TimeMode mode) {
    const std::shared_ptr<Sequence> call = CreateSequence();
    call->AppendInterval(seconds).AppendCallback(std::move(callback));
    call->WithTimeMode(mode);
    return call;
}

// --- Killing ---

std::size_t TweenRunner::Kill(const Object& target, bool complete) {
    std::size_t killed = 0;
    // A completion callback may make new tweens (and move the list); those are not this call's to kill.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Refers to the tween itself, not to its slot in the list, so it stays good when a
        // callback adds a tween and the vector reallocates.
        Tween& tween = *tweens[i];
        // Checked afresh at each index, so a tween that an earlier completion callback already
        // ended is neither killed again nor counted.
        if (tween.IsActive() && !tween.IsNested() && tween.IsTiedTo(target)) {
            tween.Kill(complete);
            ++killed;
        }
    }
    return killed;
}

std::size_t TweenRunner::Kill(const Transform& transform, bool complete) {
    return Kill(transform.Owner(), complete);
}

// --- Frames ---

void TweenRunner::Advance(float scaledSeconds, float unscaledSeconds) {
    // The flag is read by this assertion alone. A nested call would reach RemoveEnded and shift
    // entries under the outer loop's index and count.
    assert(!isAdvancing && "the tween phase cannot run inside itself");
    isAdvancing = true;
    // Tweens made by callbacks during this pass join the end of the list and first play next frame.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = *tweens[i];
        if (tween.IsActive() && !tween.IsNested()) {
            // With 0 scaled and 0.016 unscaled seconds, an Unscaled tween moves on by 0.016 while
            // the others stand still.
            tween.Advance(tween.GetTimeMode() == TimeMode::Unscaled ? unscaledSeconds : scaledSeconds);
        }
    }
    isAdvancing = false;
    RemoveEnded();
}

// The list's size would not do here: killed tweens and newly nested ones remain in it until the
// next RemoveEnded.
std::size_t TweenRunner::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(
        tweens.begin(), tweens.end(), [](const auto& tween) { return tween->IsActive() && !tween->IsNested(); }));
}

void TweenRunner::RemoveEnded() {
    // Dropping an ended tween's callbacks breaks the cycles between a view that keeps its tween and a callback
    // that keeps the view.
    for (const auto& tween : tweens) {
        if (!tween->IsActive()) {
            tween->ReleaseCallbacks();
        }
    }
    // A nested tween leaves the list even while active, since its sequence plays it. Erasing keeps
    // the order of the rest, and with it the play order.
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsActive() || tween->IsNested(); });
}

}  // namespace engine
