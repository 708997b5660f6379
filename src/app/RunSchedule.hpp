#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/FrameReference.hpp"
#include "engine/events/ListenerList.hpp"

namespace engine {
class Engine;
}  // namespace engine

namespace quarry {

/// What a run does at chosen frames: its dumps, written at the end of their frame, and its end when the frame
/// count is given from the level start. A run that counts any frame from the level start and whose level never
/// starts ends after its frames, or after `kLevelStartLimit` frames, as "level never started".
class RunSchedule {
public:
    /// Frames a run that waits for the level start runs without one before it gives up.
    static constexpr std::int64_t kLevelStartLimit = 36000;

    /// One kind of dump ("state", "UI", "world"): the frames asked for and what writes one line of it.
    struct DumpRequests {
        std::string name;
        std::vector<FrameReference> frames;
        /// Writes the dump of this frame to stdout; false when it could not be written.
        std::function<bool(std::int64_t frame)> write;
    };

    enum class Outcome : std::uint8_t { Ran = 0, LevelNeverStarted = 1, DumpNotWritten = 2 };

    /// `levelStartFrame` gives the frame of the first level start, nothing before it. `waitsForLevelStart` says
    /// whether anything else of the run (its script) counts frames from the level start.
    RunSchedule(engine::Engine& engine, std::function<std::optional<std::int64_t>()> levelStartFrame,
                std::optional<FrameReference> lastFrame, std::vector<DumpRequests> dumps, bool waitsForLevelStart);
    ~RunSchedule();
    RunSchedule(const RunSchedule&) = delete;
    RunSchedule& operator=(const RunSchedule&) = delete;

    /// Call after the last frame: reports, once each, the dumps asked for frames the run never reached.
    [[nodiscard]] Outcome Finish();

private:
    struct Pending {
        std::size_t dump = 0;
        FrameReference frame;
        bool isDone = false;
    };

    void OnEndOfFrame();
    void WriteDumpsDueBy(std::int64_t frame);
    void CheckLevelStart(std::int64_t frame);

    engine::Engine& engine;
    std::function<std::optional<std::int64_t>()> levelStartFrame;
    std::optional<FrameReference> lastFrame;
    std::vector<DumpRequests> dumps;
    std::vector<Pending> pending;
    bool waitsForLevelStart = false;
    Outcome outcome = Outcome::Ran;
    engine::ListenerId endOfFrameHook = 0;
};

}  // namespace quarry
