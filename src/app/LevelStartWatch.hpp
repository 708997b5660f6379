#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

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
    /// Called once, with the frame, when the first level starts; in order of adding.
    void OnFirstStart(std::function<void(std::int64_t frame)> listener) {
        firstStartListeners.push_back(std::move(listener));
    }

private:
    void OnLevelStarted();

    const engine::Clock& clock;
    std::shared_ptr<LevelSignals> levelSignals;
    toolkit::ScopedConnection startLink;
    std::optional<std::int64_t> startFrame;
    std::vector<std::function<void(std::int64_t)>> firstStartListeners;
};

}  // namespace quarry
