#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/input/IInputSource.hpp"

namespace engine {

class Clock;

/// Input played from events due at given frames, as the clock counts them (the first frame is frame 1): tests
/// and the app's `--script` feed the engine with it.
class ScriptedInputSource final : public IInputSource {
public:
    /// Appends the events due now; it runs in the frame the step is due, so it can read the scene as it is then.
    using Producer = std::function<void(std::vector<InputEvent>& events)>;

    explicit ScriptedInputSource(const Clock& clock) : clock(clock) {}

    /// Warning: steps are added in the order of their frames; a frame before the last one added is a programming
    /// error.
    void At(std::int64_t frame, InputEvent event);
    void At(std::int64_t frame, Producer producer);

    /// The steps due in this frame, and any a late start skipped.
    void Poll(std::vector<InputEvent>& events) override;
    /// True once every step has been played.
    [[nodiscard]] bool HasEnded() const override { return nextStep == steps.size(); }

private:
    struct Step {
        std::int64_t frame = 0;
        Producer produce;
    };

    const Clock& clock;
    std::vector<Step> steps;
    std::size_t nextStep = 0;
};

}  // namespace engine
