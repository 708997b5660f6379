#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.hpp"

namespace engine {

/// Tweens and callbacks laid out on one time line, played as one tween: its delay, loops, clock and kill apply
/// to all of it, and its own time runs linearly unless it is given an ease. Its duration reaches to the end of
/// the last thing placed in it. A tween placed in a sequence leaves the runner and plays when the sequence's time
/// reaches it (its own delay counts from there), with the sequence's clock.
///
/// Order: forward, what lies at the same time plays in the order added; on the way back of a yoyo, in reverse.
/// A callback runs each time the sequence's time passes it, either way.
///
/// Warning: build a sequence before it starts playing; later additions are refused with a warning.
class Sequence final : public Tween {
public:
    Sequence();

    // --- Building ---
    /// Places the tween at the current end of the sequence.
    Sequence& Append(const std::shared_ptr<Tween>& tween);
    /// Places the tween at `seconds` from the start of the sequence, whatever else lies there.
    Sequence& Insert(float seconds, const std::shared_ptr<Tween>& tween);
    /// Moves the end of the sequence on by `seconds`.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

private:
    struct Entry {
        double time = 0.0;
        std::shared_ptr<Tween> tween;
        std::function<void()> callback;
    };

    [[nodiscard]] bool CanAdd(const Tween* tween) const;
    void AddEntry(Entry entry, double end);
    void Play(double fromSeconds, double toSeconds) override;
    void Jump(double playSeconds) override;
    void OnEnded(bool completed) override;
    void ReleaseCallbacks() override;
    /// The sequence's own time at a point of a pass (its ease applied; mirrored on the way back of a yoyo).
    [[nodiscard]] double TimeAt(int pass, double fraction) const;
    /// Where the time of `pass` starts when play enters it from the pass before (or after, going back).
    [[nodiscard]] double EnterPass(int pass, bool forward);
    /// Plays what lies between two times of the sequence, in the order of travel.
    void MoveTime(double from, double to);
    void Touch(Entry& entry, double from, double to);
    /// Sets every tween at once to where `time` of the sequence puts it, without callbacks; at 0 they are
    /// rewound, the last first.
    void JumpEntries(double time);

    std::vector<Entry> entries;
};

}  // namespace engine
