#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/routine/IAsyncOperation.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/tween/Ease.hpp"

namespace engine {

class Component;
class GameObject;

/// What the next pass of a looping tween plays: the same way again from the start, or back the way it came.
enum class LoopMode : std::uint8_t { Restart = 0, Yoyo = 1 };

/// Which clock a tween follows: the game's scaled time, or real time whatever the time scale.
enum class TimeMode : std::uint8_t { Scaled = 0, Unscaled = 1 };

/// Something that plays over time in the tween phase of the frame: a value moving to an end value, a sequence
/// of tweens and callbacks, or a delayed call. `TweenRunner` makes them and hands them out as
/// `std::shared_ptr<Tween>`; a handle stays safe to use after its tween has completed or been killed.
///
/// Timing: the tween waits out its delay, then plays its passes, each `GetDuration()` seconds of its clock. Its
/// value is a function of the time played (kept in double, the value computed in float), never a sum of changes
/// per frame, so a test that steps N frames knows where the value stands.
/// Order: in each frame it plays, the new value is written, then `OnUpdate` runs, then (once, in the frame its
/// last pass ends) `OnComplete`.
/// A tween tied to an object (every value tween is tied to what it changes) ends without any callback as soon
/// as that object is destroyed. A callback that throws is logged and ends its tween only.
class Tween : public IAsyncOperation {
public:
    static constexpr int kInfiniteLoops = -1;

    // --- Settings ---
    /// Timing settings (ease, delay, loops, clock) take effect only before the tween starts playing.
    Tween& WithEase(Ease newEase);
    /// Seconds before the first pass; only the first pass waits.
    Tween& WithDelay(float seconds);
    /// `count` passes (at least one), or `kInfiniteLoops` for no end.
    Tween& WithLoops(int count, LoopMode mode = LoopMode::Restart);
    /// Warning: a tween inside a sequence follows the sequence's clock.
    Tween& WithTimeMode(TimeMode mode);
    /// Ties the tween to `target`: it ends without callbacks once the target is destroyed, and
    /// `TweenRunner::Kill(target)` reaches it.
    /// Warning: the target must be owned by a `std::shared_ptr`.
    Tween& WithTarget(const Object& target);
    /// Runs in every frame the tween plays, after its value is written.
    /// Warning: a callback cannot replace its tween's callbacks while it runs.
    Tween& OnUpdate(std::function<void()> callback);
    /// Runs once when the last pass ends (never for a tween without end, unless it is killed with completion).
    Tween& OnComplete(std::function<void()> callback);

    // --- Control ---
    /// Ends the tween; nothing of it runs any more. With `complete`, it first jumps to the end of its last pass
    /// (a tween without end: of the pass it is in) and runs its completion callback.
    /// Safe on a finished tween and from inside the tween's own callbacks.
    /// Warning: a tween inside a sequence is only ever stopped; completing it is its sequence's business.
    void Kill(bool complete = false);

    // --- State ---
    /// Neither completed nor killed.
    [[nodiscard]] bool IsActive() const { return state == State::Waiting || state == State::Playing; }
    [[nodiscard]] bool IsComplete() const { return state == State::Completed; }
    /// Completed or killed: a routine waiting for the tween goes on.
    [[nodiscard]] bool IsDone() const override { return !IsActive(); }
    /// The part of all its passes played, from 0 to 1; 0 for a tween without end until it is done.
    [[nodiscard]] float Progress() const override;
    /// Seconds of one pass.
    [[nodiscard]] float GetDuration() const { return duration; }
    [[nodiscard]] bool IsTiedTo(const Object& object) const { return target.key == &object; }
    /// `co_await tween->WaitForCompletion();` resumes the routine in the frame after the tween completes or is
    /// killed.
    [[nodiscard]] RoutineAwaiter WaitForCompletion();

protected:
    Tween(float duration, Ease ease);

    /// The delay is over and the first pass begins: value tweens read their start value here.
    virtual void Begin() {}
    /// Plays from `fromSeconds` to `toSeconds` of the tween's play time (0 is the end of the delay; a negative
    /// `fromSeconds` means before the start). Either may lie in any pass; `toSeconds` may be the earlier one when
    /// an enclosing sequence plays backwards.
    virtual void Play(double fromSeconds, double toSeconds) = 0;
    /// Sets the tween to `playSeconds` of its play at once, without any callback (rewinding a sequence).
    virtual void Jump(double playSeconds) = 0;
    virtual void OnEnded(bool /*completed*/) {}
    virtual void ReleaseCallbacks();

    void SetDuration(float seconds) { duration = seconds; }
    [[nodiscard]] bool HasBegun() const { return state != State::Waiting; }
    /// The fraction of its pass at `playSeconds` of play, mirrored on the way back of a yoyo and eased.
    [[nodiscard]] float EasedFractionAt(double playSeconds) const;
    /// A pass (from 0) and how far along it, from 0 to 1.
    struct PassPoint {
        int pass = 0;
        double fraction = 0.0;
    };
    /// Where `playSeconds` lies. The end of a pass belongs to that pass, so the last moment of play is the last
    /// pass at 1.
    [[nodiscard]] PassPoint LocatePass(double playSeconds) const;
    [[nodiscard]] bool IsYoyoReturn(int pass) const { return loopMode == LoopMode::Yoyo && pass % 2 == 1; }
    [[nodiscard]] LoopMode GetLoopMode() const { return loopMode; }
    [[nodiscard]] Ease GetEase() const { return ease; }
    /// Runs one of the tween's callbacks under a catch; false when the tween has ended (the callback threw or
    /// ended it, or the target was destroyed).
    bool RunCallback(const std::function<void()>& callback);

    /// Where play stands before the first pass has begun.
    static constexpr double kBeforeStart = -1.0;

private:
    friend class Sequence;
    friend class TweenRunner;

    enum class State : std::uint8_t { Waiting = 0, Playing = 1, Completed = 2, Killed = 3 };

    struct Target {
        const Object* key = nullptr;
        std::weak_ptr<const Object> life;
        const Component* component = nullptr;
        const GameObject* gameObject = nullptr;
    };

    // --- Driven by the runner or the enclosing sequence ---
    void Advance(double seconds) { Seek(elapsed + seconds); }
    /// Moves to `elapsedSeconds` since the tween was started (its delay included), playing what lies between.
    void Seek(double elapsedSeconds);
    void PlayUntil(double playSeconds);
    /// Game code (callbacks, getters, setters) that throws is logged and ends this tween only.
    template <typename Action>
    void RunGuarded(const Action& action);
    /// Moves to `elapsedSeconds` at once, without callbacks.
    void JumpTo(double elapsedSeconds);
    void Rewind();
    /// Delay and every pass; infinite for a tween without end.
    [[nodiscard]] double FullDuration() const { return delay + PlayLength(); }
    [[nodiscard]] double PlayLength() const;
    [[nodiscard]] bool IsEndless() const { return loops == kInfiniteLoops && duration > 0.0f; }
    [[nodiscard]] bool IsTargetAlive() const;
    [[nodiscard]] bool IsNested() const { return isNested; }
    [[nodiscard]] TimeMode GetTimeMode() const { return timeMode; }
    [[nodiscard]] bool CanChangeTiming() const;
    void KeepCallback(std::function<void()>& slot, std::function<void()> callback, const char* refusal);
    void Finish();
    void Complete();
    void End(bool completed);
    /// A callback that throws or finds its target destroyed ends an active tween; a completed one stays so.
    void EndUnlessEnded();

    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    Ease ease;
    TimeMode timeMode = TimeMode::Scaled;
    State state = State::Waiting;
    bool isNested = false;
    bool isFinishRequested = false;
    bool isSeeking = false;
    int callbackDepth = 0;
    double elapsed = 0.0;
    double playhead = kBeforeStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    Target target;
};

}  // namespace engine
