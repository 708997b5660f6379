/*
 * Turns clock seconds into play time and takes a tween from waiting through playing to completed
 * or killed. Seek takes the elapsed time with its delay, calls Begin if play has not begun, and
 * hands over to PlayUntil, which moves the playhead, calls Play, runs the update callback and, on
 * crossing the end, calls Complete. JumpTo and Rewind move the same playhead through Jump, without
 * callbacks. Game code runs inside RunGuarded and may end the tween, so Seek and PlayUntil test
 * IsActive after it.
 */
#include "engine/tween/Tween.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <utility>

#include "engine/log/Log.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

namespace {

constexpr const char* kSender = "Tween";

}  // namespace

// What the action throws stops here, so Seek and RunCallback can restore isSeeking and
// callbackDepth with plain statements after the call.
template <typename Action>
void Tween::RunGuarded(const Action& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Error(kSender, std::string("Exception in a tween: ") + error.what() + "; that tween ends");
        EndUnlessEnded();
    } catch (...) {
        Log::Error(kSender, "Exception of an unknown type in a tween; that tween ends");
        EndUnlessEnded();
    }
}

Tween::Tween(float duration, Ease ease) : duration(std::max(duration, 0.0f)), ease(ease) {}

// --- Settings ---

Tween& Tween::WithEase(Ease newEase) {
    if (CanChangeTiming()) {
        ease = newEase;
    }
    return *this;
}

Tween& Tween::WithDelay(float seconds) {
    if (CanChangeTiming()) {
        delay = std::max(seconds, 0.0f);
    }
    return *this;
}

Tween& Tween::WithLoops(int count, LoopMode mode) {
    if (CanChangeTiming()) {
        // A count of 0 or -5 becomes one pass; only kInfiniteLoops itself means no end.
        loops = count == kInfiniteLoops ? kInfiniteLoops : std::max(count, 1);
        loopMode = mode;
    }
    return *this;
}

Tween& Tween::WithTimeMode(TimeMode mode) {
    if (CanChangeTiming()) {
        timeMode = mode;
    }
    return *this;
}

Tween& Tween::WithTarget(const Object& object) {
    // The key is only compared, so it may outlast the object. The component and game object
    // pointers are used only after the weak pointer shows that the object still exists. A second
    // call replaces the earlier target, including one set by a value tween's constructor.
    target.key = &object;
    target.life = object.weak_from_this();
    assert(!target.life.expired() && "a tween target must be owned by a std::shared_ptr");
    target.component = dynamic_cast<const Component*>(&object);
    target.gameObject = dynamic_cast<const GameObject*>(&object);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    KeepCallback(onUpdate, std::move(callback), "An update callback given to a finished tween never runs");
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    KeepCallback(onComplete, std::move(callback), "A completion callback given to a finished tween never runs");
    return *this;
}

void Tween::KeepCallback(std::function<void()>& slot, std::function<void()> callback, const char* refusal) {
    assert(callbackDepth == 0 && "a tween's callbacks cannot be replaced while one of them runs");
    if (IsActive()) {
        slot = std::move(callback);
    } else {
        // Kept, it could hold its owner alive through a handle the owner keeps.
        Log::Warning(kSender, refusal);
    }
}

bool Tween::CanChangeTiming() const {
    // True also for a tween killed while still waiting, so its settings are refused too.
    if (HasBegun()) {
        Log::Warning(kSender, "Ease, delay, loops and clock cannot change once a tween plays; kept as they were");
        return false;
    }
    return true;
}

// --- Control ---

void Tween::Kill(bool complete) {
    if (!IsActive()) {
        return;
    }
    if (!complete || isNested || !IsTargetAlive()) {
        End(false);
    } else if (isSeeking) {
        // Jumping to the end from inside its own callbacks (or those of a tween in it) would replay the frame
        // within itself; the jump waits until this frame's play has returned.
        isFinishRequested = true;
    } else {
        Finish();
    }
}

void Tween::Finish() {
    if (IsEndless()) {
        const PassPoint now = LocatePass(std::max(playhead, 0.0));
        // With 1 s passes and the playhead at 2.5, LocatePass gives pass 2, so the seek goes to 3
        // s of play after the delay.
        Seek(delay + (now.pass + 1) * static_cast<double>(duration));
        if (IsActive()) {
            Complete();
        }
    } else {
        Seek(FullDuration());
    }
}

void Tween::Complete() {
    // A nested tween stays active, because its sequence may play it again in another pass. Any
    // other tween is ended before the callback, which therefore sees it complete and can call Kill
    // without effect.
    if (!isNested) {
        End(true);
    }
    RunCallback(onComplete);
}

void Tween::End(bool completed) {
    state = completed ? State::Completed : State::Killed;
    OnEnded(completed);
}

void Tween::EndUnlessEnded() {
    if (IsActive()) {
        End(false);
    }
}

void Tween::ReleaseCallbacks() {
    // Clearing the functions destroys what they captured, so a callback holding a handle to its
    // own tween no longer keeps it alive.
    onUpdate = nullptr;
    onComplete = nullptr;
}

// --- State ---

float Tween::Progress() const {
    if (IsDone()) {
        return 1.0f;
    }
    const double length = PlayLength();
    // Avoids dividing by zero or infinity. Otherwise two 3 s passes with the playhead at 4.5 give
    // 0.75.
    if (std::isinf(length) || length <= 0.0) {
        return 0.0f;
    }
    return static_cast<float>(std::max(playhead, 0.0) / length);
}

RoutineAwaiter Tween::WaitForCompletion() {
    return WaitForOperation(SharedFrom(this));
}

double Tween::PlayLength() const {
    // Tested before the loop count, so a tween of zero duration has an end even with infinite
    // loops.
    if (duration <= 0.0f) {
        return 0.0;
    }
    if (loops == kInfiniteLoops) {
        return std::numeric_limits<double>::infinity();
    }
    return static_cast<double>(duration) * loops;
}

bool Tween::IsTargetAlive() const {
    if (!target.key) {
        return true;
    }
    if (target.life.expired()) {
        return false;
    }
    // A component or game object marked for destruction counts as gone although its memory is
    // still held.
    if (target.component) {
        return !target.component->IsMarkedForDestruction();
    }
    return !target.gameObject || !target.gameObject->IsMarkedForDestruction();
}

// --- Playing ---

void Tween::Seek(double elapsedSeconds) {
    if (!IsActive()) {
        return;
    }
    if (!IsTargetAlive()) {
        End(false);
        return;
    }
    elapsed = elapsedSeconds;
    if (!HasBegun()) {
        // Elapsed time keeps counting through the delay, so nothing is lost at its end: with a 0.5
        // s delay, reaching 0.6 s plays the first 0.1 s.
        if (elapsed < delay) {
            return;
        }
        state = State::Playing;
        RunGuarded([this] { Begin(); });
        if (!IsActive()) {
            return;
        }
    }
    isSeeking = true;
    PlayUntil(std::clamp(elapsed - delay, 0.0, PlayLength()));
    isSeeking = false;
    if (isFinishRequested && IsActive()) {
        Finish();
    }
}

void Tween::PlayUntil(double to) {
    const double from = playhead;
    // Moved before Play, so game code that asks for Progress during play sees the new position.
    playhead = to;
    RunGuarded([this, from, to] { Play(from, to); });
    if (!IsActive() || !RunCallback(onUpdate)) {
        return;
    }
    const double length = PlayLength();
    // Completes only on crossing the end, not while resting on it. The playhead starts at -1, so a
    // tween of zero length also crosses its end, at 0, on its first play.
    if (from < length && to >= length) {
        Complete();
    }
}

void Tween::JumpTo(double elapsedSeconds) {
    elapsed = elapsedSeconds;
    // A tween that has not begun and is still within its delay has no start value to return to, so
    // it is left as it is.
    if (!IsActive() || (!HasBegun() && elapsed < delay)) {
        return;
    }
    if (!HasBegun()) {
        state = State::Playing;
        RunGuarded([this] { Begin(); });
    }
    playhead = std::clamp(elapsed - delay, 0.0, PlayLength());
    RunGuarded([this] { Jump(playhead); });
}

void Tween::Rewind() {
    JumpTo(0.0);
    // JumpTo leaves the playhead at 0; moving it before the start lets the next play pass what
    // lies at 0 again.
    playhead = kBeforeStart;
}

Tween::PassPoint Tween::LocatePass(double playSeconds) const {
    if (duration <= 0.0f) {
        // A pass without length counts as finished, so its value is the end value.
        return {0, 1.0};
    }
    if (playSeconds <= 0.0) {
        return {0, 0.0};
    }
    const double passLength = duration;
    // Rounding up and taking one off gives a border to the pass before it: with 2 s passes, 4 s is
    // pass 1 at 1.0 and 4.5 s is pass 2 at 0.25.
    const int pass = static_cast<int>(std::ceil(playSeconds / passLength)) - 1;
    return {pass, (playSeconds - pass * passLength) / passLength};
}

float Tween::EasedFractionAt(double playSeconds) const {
    const PassPoint point = LocatePass(playSeconds);
    const float fraction = static_cast<float>(point.fraction);
    // Mirrored before easing, so the way back retraces the same curve: a quarter into it gives the
    // eased value of 0.75.
    return ApplyEase(ease, IsYoyoReturn(point.pass) ? 1.0f - fraction : fraction);
}

bool Tween::RunCallback(const std::function<void()>& callback) {
    if (!callback) {
        return IsActive();
    }
    // The value just written or an earlier callback may have destroyed the target, so it is tested
    // before each callback.
    if (!IsTargetAlive()) {
        EndUnlessEnded();
        return false;
    }
    // KeepCallback asserts on this count, since replacing a std::function while it runs would
    // destroy it during its own call.
    ++callbackDepth;
    RunGuarded(callback);
    --callbackDepth;
    return IsActive();
}

}  // namespace engine
