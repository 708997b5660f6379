#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "toolkit/ScopedConnection.hpp"

namespace engine {
class Clock;
}  // namespace engine

namespace toolkit {
class Runtime;
}  // namespace toolkit

namespace quarry {

class LevelSignals;

/// Notes the frame in which the first level of the run started, for frames counted from it ("L+30").
/// Order: made before the game's contexts, so that the level signals it shares are the ones the game dispatches.
class LevelStartWatch {
public:
    LevelStartWatch(toolkit::Runtime& runtime, const engine::Clock& clock);

    /// The frame of the first level start; nothing before it.
    [[nodiscard]] std::optional<std::int64_t> StartFrame() const { return startFrame; }

private:
    void OnLevelStarted();

    const engine::Clock& clock;
    std::shared_ptr<LevelSignals> levelSignals;
    toolkit::ScopedConnection startLink;
    std::optional<std::int64_t> startFrame;
};

}  // namespace quarry
