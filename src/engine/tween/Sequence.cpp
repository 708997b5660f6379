/*
 * Turns a stretch of play time into movement along one pass's time line and hands it to the
 * entries it touches. Building adds entries and grows the duration; after that, Play splits the
 * stretch at pass borders, TimeAt applies yoyo and ease, EnterPass prepares the next pass, and
 * MoveTime picks the order in which Touch seeks a tween or runs a callback. A callback can end the
 * sequence, so the loops test IsActive before each step.
 */
#include "engine/tween/Sequence.hpp"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/log/Log.hpp"

namespace engine {

namespace {

constexpr const char* kSender = "Sequence";

}  // namespace

Sequence::Sequence() : Tween(0.0f, Ease::Linear) {}

// --- Building ---

Sequence& Sequence::Append(const std::shared_ptr<Tween>& tween) {
    return Insert(GetDuration(), tween);
}

Sequence& Sequence::Insert(float seconds, const std::shared_ptr<Tween>& tween) {
    if (!tween || !CanAdd(tween.get())) {
        return *this;
    }
    // An endless tween has an infinite FullDuration, which would make the sequence's own duration
    // infinite.
    if (tween->IsEndless()) {
        Log::Warning(kSender, "A tween without end plays its first pass only inside a sequence");
        tween->loops = 1;
    }
    tween->isNested = true;
    const double time = std::max(seconds, 0.0f);
    AddEntry({time, tween, nullptr}, time + tween->FullDuration());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (CanAdd(nullptr)) {
        // No entry marks the gap; only the duration grows, and the next Append starts from it.
        SetDuration(GetDuration() + std::max(seconds, 0.0f));
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(GetDuration(), std::move(callback));
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    if (callback && CanAdd(nullptr)) {
        const double time = std::max(seconds, 0.0f);
        AddEntry({time, nullptr, std::move(callback)}, time);
    }
    return *this;
}

bool Sequence::CanAdd(const Tween* tween) const {
    assert(tween != this && "a sequence cannot hold itself");
    // LocatePass divides by the duration, so growing it during play would move the playhead to
    // another place in the time line.
    if (HasBegun() || !IsActive()) {
        Log::Warning(kSender, "A sequence that has started takes nothing more; the addition is dropped");
        return false;
    }
    // The nested test also drops a second Append of the same tween, which would otherwise be
    // driven from two places.
    if (tween && (tween->IsNested() || tween->HasBegun() || !tween->IsActive())) {
        Log::Warning(kSender, "Only a tween that has not started and is in no other sequence can join one; dropped");
        return false;
    }
    return true;
}

void Sequence::AddEntry(Entry entry, double end) {
    entries.push_back(std::move(entry));
    // The duration never shrinks: a 1.5 s tween inserted at 2 s ends at 3.5 s, which leaves a 5 s
    // sequence at 5 s.
    SetDuration(std::max(GetDuration(), static_cast<float>(end)));
}

// --- Playing ---

void Sequence::Play(double fromSeconds, double toSeconds) {
    const PassPoint start = LocatePass(fromSeconds);
    const PassPoint end = LocatePass(toSeconds);
    int pass = start.pass;
    // TimeAt would give 0 for a start not yet played, and Touch, which excludes the time it comes
    // from, would then skip a callback placed at 0.
    double time = fromSeconds < 0.0 ? kBeforeStart : TimeAt(start.pass, start.fraction);
    // With 2 s restarting linear passes, going from 1 s to 4.5 s moves the time line from 1 to 2,
    // from -1 to 2, then from -1 to 0.5.
    while (pass != end.pass && IsActive()) {
        const bool forward = end.pass > pass;
        MoveTime(time, TimeAt(pass, forward ? 1.0 : 0.0));
        pass += forward ? 1 : -1;
        time = EnterPass(pass, forward);
    }
    if (IsActive()) {
        MoveTime(time, TimeAt(end.pass, end.fraction));
    }
}

void Sequence::Jump(double playSeconds) {
    const PassPoint point = LocatePass(playSeconds);
    JumpEntries(TimeAt(point.pass, point.fraction));
}

double Sequence::TimeAt(int pass, double fraction) const {
    // On the way back of a 4 s linear yoyo, a fraction of 0.25 becomes 0.75, which is 3 s on the
    // time line.
    const double along = IsYoyoReturn(pass) ? 1.0 - fraction : fraction;
    // A linear sequence keeps its times in double, so that what is placed at 6.5 s starts exactly there.
    const double eased = GetEase() == Ease::Linear ? along : ApplyEase(GetEase(), static_cast<float>(along));
    return GetDuration() * eased;
}

double Sequence::EnterPass(int pass, bool forward) {
    // A yoyo turns round where it stands, so a callback lying exactly at the turn runs once and
    // not again on leaving it.
    if (GetLoopMode() == LoopMode::Yoyo) {
        return TimeAt(pass, forward ? 0.0 : 1.0);
    }
    // A restart puts everything back where the pass begins (or, going back, where it ends) before playing on.
    const double duration = GetDuration();
    JumpEntries(forward ? 0.0 : duration);
    // Starts one second outside the pass, at -1 or at duration + 1, so that entries lying exactly
    // on its border are passed.
    return forward ? kBeforeStart : duration - kBeforeStart;
}

void Sequence::MoveTime(double from, double to) {
    if (to >= from) {
        for (std::size_t i = 0; i < entries.size() && IsActive(); ++i) {
            Touch(entries[i], from, to);
        }
    } else {
        // The index is compared before it is decremented, so entry 0 is visited and the unsigned
        // count ends the loop there.
        for (std::size_t i = entries.size(); i-- > 0 && IsActive();) {
            Touch(entries[i], from, to);
        }
    }
}

void Sequence::Touch(Entry& entry, double from, double to) {
    const bool isForward = to >= from;
    if (!entry.tween) {
        const bool passes = isForward ? from < entry.time && entry.time <= to : to <= entry.time && entry.time < from;
        if (passes) {
            RunCallback(entry.callback);
        }
        return;
    }
    const double length = entry.tween->FullDuration();
    const double end = entry.time + length;
    // For a 1 s tween at 2 s, moving from 1.5 to 2.25 seeks it to 0.25, while moving from 3 to 3.5
    // leaves it alone because it has already reached its end.
    const bool reaches = isForward ? from < end && to >= entry.time : from > entry.time && to <= end;
    if (reaches) {
        entry.tween->Seek(std::clamp(to - entry.time, 0.0, length));
    }
}

void Sequence::JumpEntries(double time) {
    if (time <= 0.0) {
        // When several tweens move the same value, the earliest is rewound last, so its start
        // value is the one that remains.
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            if (entry->tween) {
                entry->tween->Rewind();
            }
        }
        return;
    }
    for (Entry& entry : entries) {
        if (entry.tween) {
            entry.tween->JumpTo(std::clamp(time - entry.time, 0.0, entry.tween->FullDuration()));
        }
    }
}

// --- Ending ---

void Sequence::OnEnded(bool completed) {
    for (Entry& entry : entries) {
        // Nested tweens stay active after their last pass, so they take the sequence's outcome
        // here, without their completion callbacks.
        if (entry.tween && entry.tween->IsActive()) {
            entry.tween->End(completed);
        }
    }
}

void Sequence::ReleaseCallbacks() {
    Tween::ReleaseCallbacks();
    for (Entry& entry : entries) {
        if (entry.tween) {
            entry.tween->ReleaseCallbacks();
        }
    }
    // Destroys the stored callbacks and the handles to the tweens, so it must not be called from
    // inside one of those callbacks.
    entries.clear();
}

}  // namespace engine
