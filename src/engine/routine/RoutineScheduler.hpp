#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.hpp"

namespace engine {

class Clock;
class Component;

/// Runs the routines of every component. A routine starts at once and runs to its first wait; from then on the
/// frame loop resumes it in the routine phase after Update (frame, time, condition, routine and operation waits)
/// or at the end of the frame. An exception thrown inside a routine is logged with its owner's type name and ends
/// that routine only.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : clock(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    /// A routine stopping itself ends when it next suspends; any other ends at once.
    void Stop(const RoutineHandle& handle);
    void StopAllOf(const Component& owner);
    [[nodiscard]] bool IsRunning(const RoutineHandle& handle) const;
    [[nodiscard]] std::size_t RunningCount() const;

    // --- Frame phases ---
    void ResumeFrameWaits();
    void ResumeEndOfFrameWaits();

private:
    struct Entry {
        std::uint64_t id = 0;
        Routine::Handle handle;
        std::weak_ptr<Component> owner;
        const Component* ownerKey = nullptr;
        std::string ownerName;
        std::int64_t suspendedFrame = 0;
        double targetTime = 0.0;
        bool isRunning = false;
        bool isStopped = false;
        bool isFinished = false;
    };

    [[nodiscard]] Entry* Find(std::uint64_t id) const;
    [[nodiscard]] bool IsReady(Entry& entry, bool atEndOfFrame) const;
    /// A component marked for destruction gets no more resumes; its routines end at the sweep.
    [[nodiscard]] static bool IsOwnerLeaving(const Entry& entry);
    void Resume(Entry& entry);
    void Finish(Entry& entry);
    void ResumeReady(bool atEndOfFrame);
    void RemoveFinished();

    const Clock& clock;
    std::vector<std::unique_ptr<Entry>> entries;
    std::uint64_t nextId = 1;
    int phaseDepth = 0;
};

}  // namespace engine
