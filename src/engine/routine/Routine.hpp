#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class IAsyncOperation;
class RoutineScheduler;

enum class RoutineWait : std::uint8_t {
    None = 0,
    NextFrame = 1,
    EndOfFrame = 2,
    ScaledSeconds = 3,
    UnscaledSeconds = 4,
    Until = 5,
    OtherRoutine = 6,
    Operation = 7,
};

/// What a suspended routine waits for.
struct RoutineWaitRequest {
    RoutineWait kind = RoutineWait::None;
    double seconds = 0.0;
    std::function<bool()> condition;
    std::uint64_t routineId = 0;
    std::shared_ptr<const IAsyncOperation> operation;
};

/// The return type of a routine: a C++20 coroutine that a component starts and the frame loop resumes.
/// Write routines as member or free functions taking shared pointers by value: a lambda's captures do not live in
/// the coroutine frame.
/// Warning: g++ 12 destroys twice a temporary with a destructor that sits inside a co_await expression. Build a
/// wait's arguments (a condition, an operation) in a local variable first, then `co_await WaitUntil(condition);`.
class Routine {
public:
    struct promise_type {
        RoutineWaitRequest wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// Hands the coroutine to the scheduler, which destroys it when it ends or is stopped.
    [[nodiscard]] Handle Release() { return std::exchange(handle, {}); }

private:
    explicit Routine(Handle handle) : handle(handle) {}
    Handle handle;
};

/// Names a started routine: stop it or wait for it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    [[nodiscard]] std::uint64_t Id() const { return id; }
    [[nodiscard]] bool IsValid() const { return id != 0; }

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::uint64_t id) : id(id) {}
    std::uint64_t id = 0;
};

/// The awaitable behind every wait: it files the request in the routine's promise and suspends.
struct RoutineAwaiter {
    RoutineWaitRequest request;

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) { routine.promise().wait = std::move(request); }
    void await_resume() const noexcept {}
};

/// Resumes in the next frame's routine phase.
[[nodiscard]] RoutineAwaiter NextFrame();
/// Resumes at the end of this frame (after drawing), or of the next one when already past it.
[[nodiscard]] RoutineAwaiter EndOfFrame();
/// Resumes once the scaled clock has moved on by `seconds`.
[[nodiscard]] RoutineAwaiter WaitForSeconds(double seconds);
/// Resumes once the unscaled clock has moved on by `seconds`.
[[nodiscard]] RoutineAwaiter WaitForSecondsRealtime(double seconds);
/// Resumes in the first later frame in which `condition` holds.
[[nodiscard]] RoutineAwaiter WaitUntil(std::function<bool()> condition);
/// Resumes after the other routine has ended (or been stopped).
[[nodiscard]] RoutineAwaiter WaitForRoutine(const RoutineHandle& other);
/// Resumes after the operation is done.
[[nodiscard]] RoutineAwaiter WaitForOperation(std::shared_ptr<const IAsyncOperation> operation);

}  // namespace engine
