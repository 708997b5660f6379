/*
 * Starts the work and then a second routine that waits on its handle, so stopping the work leaves
 * the routine that calls the ending untouched.
 */
#include "startup/content/EndingRoutine.hpp"

#include "framework/update/IUpdateProvider.hpp"

namespace quarry {

void EndingRoutine::Start(IUpdateProvider& updates, engine::Routine work, std::function<void()> ending) {
    const engine::RoutineHandle handle = updates.StartCoroutine(std::move(work));
    updates.StartCoroutine(WaitThenEnd(handle, std::move(ending)));
}

engine::Routine EndingRoutine::WaitThenEnd(engine::RoutineHandle work, std::function<void()> ending) {
    co_await engine::WaitForRoutine(work);
    ending();
}

}  // namespace quarry
