#include "engine/input/ScriptedInputSource.hpp"

#include <cassert>
#include <utility>

#include "engine/time/Clock.hpp"

namespace engine {

void ScriptedInputSource::At(std::int64_t frame, InputEvent event) {
    At(frame, [event](std::vector<InputEvent>& events) { events.push_back(event); });
}

void ScriptedInputSource::At(std::int64_t frame, Producer producer) {
    assert((steps.empty() || steps.back().frame <= frame) && "scripted input steps come in the order of frames");
    steps.push_back({frame, std::move(producer)});
}

void ScriptedInputSource::Poll(std::vector<InputEvent>& events) {
    while (nextStep < steps.size() && steps[nextStep].frame <= clock.FrameCount()) {
        // Consumed before it runs: a producer that throws is not run again, and one that adds steps cannot
        // move the one running.
        const Producer produce = steps[nextStep++].produce;
        produce(events);
    }
}

}  // namespace engine
