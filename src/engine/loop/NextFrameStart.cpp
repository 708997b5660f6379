#include "engine/loop/NextFrameStart.hpp"

#include <memory>
#include <utility>

#include "engine/loop/Engine.hpp"

namespace engine {

void RunAtNextFrameStart(Engine& engine, std::function<void()> work) {
    // A hook added now first runs in the next frame, even when this call comes from a hook of the same phase.
    auto hookId = std::make_shared<Engine::ListenerId>(0);
    *hookId = engine.AddFrameHook(FramePhase::InputPoll, [hookId, &engine, work = std::move(work)] {
        engine.RemoveFrameHook(*hookId);
        work();
    });
}

}  // namespace engine
