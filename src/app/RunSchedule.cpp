/*
 * Writes the dumps of a run at the end of their frames, stops a run whose awaited level never
 * starts, and requests the quit at the last frame, all from one end-of-frame hook. The constructor
 * flattens the requests of every dump kind into one pending list; the hook ticks entries off, and
 * `Finish()` reads the same list and the outcome once the run is over. With no dump asked for and
 * nothing counted from the level start there is no hook, so an absolute last frame alone is not
 * acted on here.
 */
#include "app/RunSchedule.hpp"

#include <algorithm>
#include <utility>

#include "engine/log/Log.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/loop/FramePhase.hpp"

namespace quarry {

namespace {

constexpr const char* kSender = "RunSchedule";

}  // namespace

RunSchedule::RunSchedule(engine::Engine& engine, std::function<std::optional<std::int64_t>()> levelStartFrame,
                         std::optional<FrameReference> lastFrame, std::vector<DumpRequests> dumps,
                         bool waitsForLevelStart)
    : engine(engine),
      levelStartFrame(std::move(levelStartFrame)),
      lastFrame(lastFrame),
      dumps(std::move(dumps)),
      waitsForLevelStart(waitsForLevelStart) {
    // `this->` is needed: the plain name is the parameter, already moved from.
    for (std::size_t i = 0; i < this->dumps.size(); ++i) {
        for (const FrameReference& frame : this->dumps[i].frames) {
            pending.push_back({i, frame});
            this->waitsForLevelStart = this->waitsForLevelStart || frame.IsFromLevelStart();
        }
    }
    this->waitsForLevelStart = this->waitsForLevelStart || (lastFrame && lastFrame->IsFromLevelStart());
    // A run that asks for nothing at chosen frames pays nothing per frame.
    if (!pending.empty() || this->waitsForLevelStart) {
        endOfFrameHook = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [this] { OnEndOfFrame(); });
    }
}

RunSchedule::~RunSchedule() {
    // 0 means the constructor added no hook.
    if (endOfFrameHook != 0) {
        engine.RemoveFrameHook(endOfFrameHook);
    }
}

void RunSchedule::OnEndOfFrame() {
    if (outcome != Outcome::Ran) {
        return;
    }
    const std::int64_t frame = engine.GetClock().FrameCount();
    // Dumps come before the quit check, so one asked for the run's last frame is still written.
    WriteDumpsDueBy(frame);
    CheckLevelStart(frame);
    // An unresolved frame is an empty optional and equals no frame number, so the run goes on
    // until the level has started.
    if (lastFrame && lastFrame->Resolve(levelStartFrame()) == frame) {
        engine.RequestQuit();
    }
}

void RunSchedule::WriteDumpsDueBy(std::int64_t frame) {
    const std::optional<std::int64_t> start = levelStartFrame();
    for (Pending& request : pending) {
        const std::optional<std::int64_t> due = request.frame.Resolve(start);
        // A frame already passed counts as due too; the dump is then given the current frame, not
        // the one asked for.
        if (request.isDone || !due || *due > frame) {
            continue;
        }
        request.isDone = true;
        if (!dumps[request.dump].write(frame)) {
            outcome = Outcome::DumpNotWritten;
            engine.RequestQuit();
            return;
        }
    }
}

void RunSchedule::CheckLevelStart(std::int64_t frame) {
    // The limit is inclusive: without a start, frame 35999 goes on and frame 36000 gives up.
    if (waitsForLevelStart && !levelStartFrame() && frame >= kLevelStartLimit) {
        engine::Log::Error(kSender, "level never started in " + std::to_string(frame) +
                                        " frames; frames counted from the level start cannot come");
        outcome = Outcome::LevelNeverStarted;
        engine.RequestQuit();
    }
}

RunSchedule::Outcome RunSchedule::Finish() {
    if (outcome != Outcome::Ran) {
        return outcome;
    }
    // Catches a run that ended before the limit; the dumps still pending are then not listed one
    // by one.
    if (waitsForLevelStart && !levelStartFrame()) {
        engine::Log::Error(kSender, "level never started in " + std::to_string(engine.GetClock().FrameCount()) +
                                        " frames; frames counted from the level start cannot come");
        return Outcome::LevelNeverStarted;
    }
    for (const Pending& request : pending) {
        if (!request.isDone) {
            engine::Log::Warning(kSender, "the " + dumps[request.dump].name + " dump at frame " +
                                              request.frame.ToText() + " is after the run's end; skipped");
        }
    }
    return Outcome::Ran;
}

}  // namespace quarry
