#pragma once

#include <functional>

#include "engine/routine/Routine.hpp"

namespace quarry {

class IUpdateProvider;

/// A routine with an ending that always runs: once the work has ended, however it ended (its last line, an
/// exception the engine contained, a stop), `ending` runs in a routine of its own.
/// `EndingRoutine::Start(*_updateProvider, Download(self), [self] { self->Release(); });`
class EndingRoutine {
public:
    EndingRoutine() = delete;

    static void Start(IUpdateProvider& updates, engine::Routine work, std::function<void()> ending);

private:
    [[nodiscard]] static engine::Routine WaitThenEnd(engine::RoutineHandle work, std::function<void()> ending);
};

}  // namespace quarry
