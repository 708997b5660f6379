#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/InputScriptEvent.hpp"
#include "engine/input/IInputSource.hpp"

namespace engine {
class Clock;
}  // namespace engine

namespace quarry {

/// Plays a script's events at their frames: absolute frames from the first frame, frames from the level start
/// once the level has started. The two kinds are merged in frame order, an absolute event first in a tie.
/// An event due in a frame whose input was already read (one at "L+0": the level starts after the input phase)
/// comes in the next frame's input.
class ScriptPlayer final : public engine::IInputSource {
public:
    /// The frame of the first level start, nothing before it.
    using LevelStartFrame = std::function<std::optional<std::int64_t>()>;
    /// Turns one event into the engine's input events, in the frame it is played.
    using Producer = std::function<void(const InputScriptEvent& event, std::vector<engine::InputEvent>& produced)>;

    ScriptPlayer(const std::vector<InputScriptEvent>& events, const engine::Clock& clock,
                 LevelStartFrame levelStartFrame, Producer produce);

    void Poll(std::vector<engine::InputEvent>& events) override;
    /// True once every event has been played; a run whose level never starts never ends its script.
    [[nodiscard]] bool HasEnded() const override;

private:
    struct Queue {
        std::vector<InputScriptEvent> events;
        std::size_t next = 0;
    };

    /// The frame the queue's next event is due in; nothing when it is empty or waits for the level start.
    [[nodiscard]] std::optional<std::int64_t> NextDue(const Queue& queue) const;
    /// The queue whose next event is due by this frame and earliest; nothing when none is.
    [[nodiscard]] Queue* NextToPlay(std::int64_t frame);

    const engine::Clock& clock;
    LevelStartFrame levelStartFrame;
    Producer produce;
    Queue absolute;
    Queue fromLevelStart;
};

}  // namespace quarry
