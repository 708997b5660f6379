/*
 * Owns a coroutine frame through a move-only wrapper and builds the awaiters that a routine passes
 * to co_await. The wait functions only fill in a request; no clock or condition is read until the
 * scheduler looks at that request after the suspend.
 */
#include "engine/routine/Routine.hpp"

#include "engine/routine/IAsyncOperation.hpp"

namespace engine {

// Frees the frame held so far, then takes the other's and leaves it empty, so that two wrappers
// never destroy the same frame.
Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) {
            handle.destroy();
        }
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) {
        handle.destroy();
    }
}

namespace {

RoutineAwaiter Wait(RoutineWait kind) {
    RoutineAwaiter awaiter;
    awaiter.request.kind = kind;
    return awaiter;
}

}  // namespace

RoutineAwaiter NextFrame() {
    return Wait(RoutineWait::NextFrame);
}

RoutineAwaiter EndOfFrame() {
    return Wait(RoutineWait::EndOfFrame);
}

RoutineAwaiter WaitForSeconds(double seconds) {
    RoutineAwaiter awaiter = Wait(RoutineWait::ScaledSeconds);
    awaiter.request.seconds = seconds;
    return awaiter;
}

RoutineAwaiter WaitForSecondsRealtime(double seconds) {
    RoutineAwaiter awaiter = Wait(RoutineWait::UnscaledSeconds);
    awaiter.request.seconds = seconds;
    return awaiter;
}

RoutineAwaiter WaitUntil(std::function<bool()> condition) {
    RoutineAwaiter awaiter = Wait(RoutineWait::Until);
    awaiter.request.condition = std::move(condition);
    return awaiter;
}

// Keeps only the id. The id 0 of a default handle matches no entry, so that wait ends at the next
// frame phase.
RoutineAwaiter WaitForRoutine(const RoutineHandle& other) {
    RoutineAwaiter awaiter = Wait(RoutineWait::OtherRoutine);
    awaiter.request.routineId = other.Id();
    return awaiter;
}

RoutineAwaiter WaitForOperation(std::shared_ptr<const IAsyncOperation> operation) {
    RoutineAwaiter awaiter = Wait(RoutineWait::Operation);
    awaiter.request.operation = std::move(operation);
    return awaiter;
}

}  // namespace engine
