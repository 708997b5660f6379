/*
 * Keeps each started coroutine in an entry and resumes it when its wait is over. Start runs the
 * routine to its first suspend; after that the two frame phases walk the entries, ask IsReady
 * about the request in the promise and call Resume, which records the frame and, for timed waits,
 * the target time. Finish destroys the coroutine frame but leaves the entry in the list, since a
 * walk may be using indexes; RemoveFinished erases it once no walk is under way.
 */
#include "engine/routine/RoutineScheduler.hpp"

#include <algorithm>

#include "engine/log/Log.hpp"
#include "engine/routine/IAsyncOperation.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/TypeName.hpp"
#include "engine/time/Clock.hpp"

namespace engine {

namespace {

std::string DescribeError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return std::string("Exception in routine: ") + e.what();
    } catch (...) {
        return "Exception of an unknown type in routine";
    }
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (const auto& entry : entries) {
        if (entry->handle) {
            entry->handle.destroy();
        }
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    auto entry = std::make_unique<Entry>();
    entry->id = nextId++;
    entry->handle = routine.Release();
    entry->owner = SharedFrom(&owner);
    entry->ownerKey = &owner;
    entry->ownerName = TypeNameOf(owner);
    Entry& started = *entry;
    entries.push_back(std::move(entry));
    // Taken before the first resume, because the routine may already end there; the returned id
    // then names a routine that is no longer running.
    const RoutineHandle handle(started.id);
    Resume(started);
    return handle;
}

RoutineScheduler::Entry* RoutineScheduler::Find(std::uint64_t id) const {
    for (const auto& entry : entries) {
        if (entry->id == id) {
            return entry.get();
        }
    }
    return nullptr;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    Entry* entry = Find(handle.Id());
    if (!entry || entry->isFinished) {
        return;
    }
    // A coroutine must not be destroyed while it executes, so a routine that stops itself is only
    // flagged here; Resume finishes it once control is back.
    if (entry->isRunning) {
        entry->isStopped = true;
        return;
    }
    Finish(*entry);
}

// Matches by the raw address, which is never dereferenced, so it also works when the weak pointer
// no longer locks.
void RoutineScheduler::StopAllOf(const Component& owner) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry& entry = *entries[i];
        if (entry.ownerKey == &owner && !entry.isFinished) {
            Stop(RoutineHandle(entry.id));
        }
    }
    RemoveFinished();
}

bool RoutineScheduler::IsRunning(const RoutineHandle& handle) const {
    const Entry* entry = Find(handle.Id());
    return entry && !entry->isFinished;
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [](const auto& e) { return !e->isFinished; }));
}

bool RoutineScheduler::IsReady(Entry& entry, bool atEndOfFrame) const {
    const RoutineWaitRequest& wait = entry.handle.promise().wait;
    if (atEndOfFrame) {
        return wait.kind == RoutineWait::EndOfFrame;
    }
    // Frame, time and condition waits need a later frame even when already satisfied. A wait of
    // 0.5 seconds filed in frame 100 at time 10.0 gets the target 10.5: frame 101 at 10.3 is not
    // ready, frame 102 at 10.6 is.
    const bool isLaterFrame = clock.FrameCount() > entry.suspendedFrame;
    switch (wait.kind) {
        case RoutineWait::None:
        case RoutineWait::NextFrame:
            return isLaterFrame;
        case RoutineWait::EndOfFrame:
            return false;
        case RoutineWait::ScaledSeconds:
            return isLaterFrame && clock.Time() >= entry.targetTime;
        case RoutineWait::UnscaledSeconds:
            return isLaterFrame && clock.UnscaledTime() >= entry.targetTime;
        case RoutineWait::Until:
            return isLaterFrame && (!wait.condition || wait.condition());
        case RoutineWait::OtherRoutine:
            // Has no later-frame check: a routine waiting for one that stands earlier in the list
            // can resume in the same walk that ended it, otherwise in the next.
            return !IsRunning(RoutineHandle(wait.routineId));
        case RoutineWait::Operation:
            return !wait.operation || wait.operation->IsDone();
    }
    return true;
}

// False for an owner already freed: such an entry still reaches Resume when its wait is over and
// is finished there.
bool RoutineScheduler::IsOwnerLeaving(const Entry& entry) {
    const std::shared_ptr<Component> owner = entry.owner.lock();
    return owner && owner->IsMarkedForDestruction();
}

void RoutineScheduler::Resume(Entry& entry) {
    // The owner stays alive while its routine runs, even if the routine drops the last other reference.
    const std::shared_ptr<Component> owner = entry.owner.lock();
    if (!owner) {
        Finish(entry);
        return;
    }
    entry.isRunning = true;
    // Drops the old request with its condition or operation. A suspend that files no new one
    // leaves the kind None, which resumes in the next frame.
    entry.handle.promise().wait = {};
    entry.handle.resume();
    entry.isRunning = false;
    if (entry.handle.done() || entry.isStopped) {
        Finish(entry);
        return;
    }
    const RoutineWaitRequest& wait = entry.handle.promise().wait;
    entry.suspendedFrame = clock.FrameCount();
    if (wait.kind == RoutineWait::ScaledSeconds) {
        entry.targetTime = clock.Time() + wait.seconds;
    } else if (wait.kind == RoutineWait::UnscaledSeconds) {
        entry.targetTime = clock.UnscaledTime() + wait.seconds;
    }
}

void RoutineScheduler::Finish(Entry& entry) {
    if (entry.isFinished) {
        return;
    }
    // Set before the destroy, because destructors of the routine's locals may call Stop and must
    // find this entry already finished.
    entry.isFinished = true;
    if (entry.handle) {
        // The error is stored in the promise, inside the coroutine frame, so it has to be logged
        // before the frame is destroyed.
        if (entry.handle.done() && entry.handle.promise().error) {
            Log::Error(entry.ownerName, DescribeError(entry.handle.promise().error));
        }
        entry.handle.destroy();
        entry.handle = {};
    }
}

void RoutineScheduler::ResumeReady(bool atEndOfFrame) {
    ++phaseDepth;
    // Routines started during this walk are appended past `count`: they already ran to their first wait.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries[i];
        if (entry.isFinished || entry.isRunning || IsOwnerLeaving(entry)) {
            continue;
        }
        bool ready = false;
        try {
            ready = IsReady(entry, atEndOfFrame);
        } catch (const std::exception& error) {
            Log::Error(entry.ownerName, std::string("Exception in routine condition: ") + error.what());
            Finish(entry);
            continue;
        }
        if (ready) {
            Resume(entry);
        }
    }
    --phaseDepth;
    RemoveFinished();
}

void RoutineScheduler::ResumeFrameWaits() {
    ResumeReady(false);
}

void RoutineScheduler::ResumeEndOfFrameWaits() {
    ResumeReady(true);
}

void RoutineScheduler::RemoveFinished() {
    // Entries are referenced by index while a phase walks them; they are removed only outside a walk.
    if (phaseDepth > 0) {
        return;
    }
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const auto& e) { return e->isFinished; }),
                  entries.end());
}

}  // namespace engine
