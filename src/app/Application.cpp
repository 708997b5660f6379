/*
 * Runs the game once from its command-line options and turns the outcome into an exit code.
 * Control goes down through nested calls, `Run`, `RunInDataFolder`, `RunWithStores` and
 * `RunEngine`, and each level owns what the next one needs: signal handling, then folder lock and
 * log file, then the stores, then the engine. A failure returns early and unwinds the levels
 * already entered. The stores outlive the engine, so that an import can fill them before it and
 * the final state dump read them after it. `logFile`, `inputScript` and `exitStamp` carry results
 * between the levels.
 */
#include "app/Application.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <system_error>

#include "app/ExitCode.hpp"
#include "app/LevelStartWatch.hpp"
#include "app/StandardStreams.hpp"
#include "app/StateFile.hpp"
#include "app/StopSignals.hpp"
#include "app/UiDump.hpp"
#include "app/WallClockSetting.hpp"
#include "app/WorldDump.hpp"
#include "engine/analytics/AnalyticsFileSink.hpp"
#include "engine/debug/DebugConsole.hpp"
#include "engine/files/Files.hpp"
#include "engine/input/ScriptedInputSource.hpp"
#include "engine/log/FileLogSink.hpp"
#include "engine/log/Log.hpp"
#include "engine/log/StderrLogSink.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/loop/HeadlessLoop.hpp"
#include "engine/platform/DeviceInfo.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/sdl/GameWindow.hpp"
#include "engine/sdl/Screenshots.hpp"
#include "engine/sdl/WindowLoop.hpp"
#include "engine/storage/FileLock.hpp"
#include "engine/storage/PreferencesStore.hpp"
#include "engine/storage/SaveBatch.hpp"
#include "engine/storage/SaveDatabase.hpp"
#include "engine/storage/SaveStore.hpp"
#include "engine/time/Clock.hpp"
#include "engine/time/SystemWallClock.hpp"
#include "engine/web/WebClient.hpp"
#include "model/config/ConfigDataSet.hpp"
#include "model/config/ConfigDataValidator.hpp"
#include "model/player/SaveThrottle.hpp"
#include "startup/GameScene.hpp"
#include "startup/GameSources.hpp"
#include "startup/StartupComponents.hpp"
#include "startup/content/ContentServerSetting.hpp"
#include "startup/content/ContentServices.hpp"
#include "toolkit/InjectionBinder.hpp"
#include "toolkit/Runtime.hpp"
#include "toolkit/ScopedRuntime.hpp"

namespace quarry {

namespace {

constexpr const char* kSender = "Application";
constexpr const char* kLockFileName = "quarry.lock";
constexpr const char* kLogFileName = "quarry.log";

// Gives nothing when the file cannot be opened; an empty file gives an empty string. Binary mode
// keeps the bytes as they are, line ends included.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

/// The log file's lines carry the engine's frames while it runs.
class FramesOnLogLines {
public:
    FramesOnLogLines(engine::FileLogSink* logFile, const engine::Clock& clock) : logFile(logFile) {
        if (logFile) {
            logFile->SetFrameClock(&clock);
        }
    }
    // The log file outlives the engine whose clock it was lent, so the pointer is taken back
    // before that clock goes.
    ~FramesOnLogLines() {
        if (logFile) {
            logFile->SetFrameClock(nullptr);
        }
    }
    // A copy's destructor would take the clock away while the original is still in use.
    FramesOnLogLines(const FramesOnLogLines&) = delete;
    FramesOnLogLines& operator=(const FramesOnLogLines&) = delete;

private:
    engine::FileLogSink* logFile;
};

}  // namespace

bool Application::PrepareDataFolder() const {
    std::error_code error;
    std::filesystem::create_directories(options.dataDir, error);
    if (error || !std::filesystem::is_directory(options.dataDir)) {
        return false;
    }
    // A folder can exist and still refuse new files, so a small file is created as a test and
    // removed again.
    const std::filesystem::path probe = options.dataDir / ".write-test";
    const bool writable = static_cast<bool>(std::ofstream(probe) << "ok");
    std::filesystem::remove(probe, error);
    return writable;
}

int Application::Run() {
    const engine::StderrLogSink stderrSink;
    const StopSignals stopSignals;
    return RunInDataFolder();
}

int Application::RunInDataFolder() {
    // Loaded before the data folder is touched, so a bad script ends the run without creating a
    // folder or a log.
    if (!options.script.empty()) {
        inputScript = InputScript::Load(options.script);
        if (!inputScript) {
            return kExitBadCommandLine;
        }
    }
    if (!PrepareDataFolder()) {
        engine::Log::Error(kSender, "cannot use the data folder " + options.dataDir.string());
        return kExitBadDataFolder;
    }
    // Taken before the log file is started, so that a second run never moves aside the log of the first.
    const engine::FileLock lock(options.dataDir / kLockFileName);
    if (!lock.IsHeld()) {
        engine::Log::Error(kSender, "the data folder " + options.dataDir.string() +
                                        " is in use by another Quarry; end that one first, or choose another folder "
                                        "with --data-dir");
        return kExitBadDataFolder;
    }
    engine::FileLogSink fileSink(options.dataDir / kLogFileName, std::make_shared<engine::SystemWallClock>());
    // Points at a local, so it is cleared again before `fileSink` is destroyed.
    logFile = &fileSink;
    const int code = RunWithStores();
    logFile = nullptr;
    return code;
}

int Application::RunWithStores() {
    auto database = std::make_shared<engine::SaveDatabase>(options.dataDir);
    // The database has said why in its own line.
    if (database->State() == engine::SaveFileState::Busy || database->State() == engine::SaveFileState::Unusable) {
        return kExitBadDataFolder;
    }
    // Made once for the run: the import fills them, the game is given them, the dump reads them after shutdown.
    const auto save = std::make_shared<engine::SaveStore>(database);
    const auto preferences = std::make_shared<engine::PreferencesStore>(database);
    if (!options.importState.empty()) {
        // A failed import ends the run here: the engine never starts and no state is dumped.
        if (const int code = ImportState(*save, *preferences); code != kExitOk) {
            return code;
        }
    }
    const int runCode = RunEngine(save, preferences);
    // The dump also follows a run that ended with another failure, such as a level that never
    // started. After an output failure it is skipped, and its own failure replaces the run's code.
    if (options.dumpState && runCode != kExitOutputNotWritten && !DumpState(exitStamp, *save, *preferences)) {
        return kExitOutputNotWritten;
    }
    return runCode;
}

int Application::ImportState(engine::SaveStore& save, engine::PreferencesStore& preferences) const {
    const std::optional<std::string> text = ReadFile(options.importState);
    if (!text) {
        engine::Log::Error(kSender, "cannot read the state file " + options.importState.string());
        return kExitBadCommandLine;
    }
    // The import's own batch only joins this one, which lands once it is clear that no stop signal came meanwhile.
    engine::SaveBatch batch = save.Database().BeginBatch();
    // Asked before anything is imported, so a batch that could not be opened is told apart from a
    // file that is not a dump.
    if (save.Database().IsBatchFailed()) {
        engine::Log::Error(kSender, "data folder busy: cannot write the state file into the stores");
        return kExitBadDataFolder;
    }
    const StateFile::ImportResult result = StateFile::Import(*text, save, preferences);
    // A signal that came during the import wins over the import's own result, even a successful
    // one, and its number decides the exit code.
    if (const int number = StopSignals::Received(); number != 0) {
        batch.Abandon();
        engine::Log::Warning(kSender, "stopped by signal " + std::to_string(number) +
                                          " during the state import; the stores are as they were");
        return ExitCodeOfSignal(number);
    }
    switch (result) {
        case StateFile::ImportResult::NotADump:
            return kExitBadCommandLine;
        case StateFile::ImportResult::NotWritten:
            return kExitBadDataFolder;
        case StateFile::ImportResult::Imported:
            break;
    }
    // Reached for a complete import alone; if the commit fails, the run ends as it does for an
    // unusable data folder.
    return batch.Commit() ? kExitOk : kExitBadDataFolder;
}

int Application::RunEngine(const std::shared_ptr<engine::SaveStore>& save,
                           const std::shared_ptr<engine::PreferencesStore>& preferences) {
    engine::EngineSettings settings;
    settings.seed = options.seed;
    settings.steppedClocks = true;
    if (!options.wallClock.empty()) {
        settings.wallClockStart = WallClockSetting::Resolve(options.wallClock, engine::SystemWallClock().Now());
    }
    engine::Log::Info(kSender, "Quarry " + engine::DeviceInfo().ApplicationVersion() + " starting");
    // Null means headless from here on, whether it was asked for or no window could be opened.
    // Declared before the engine, the window is also destroyed after it.
    std::unique_ptr<engine::GameWindow> window = options.headless ? nullptr : OpenWindow();
    engine::Resources::SetRoot(options.contentDir / "Resources");
    engine::Engine engine(settings);
    // Declared after the engine so that it lets go of the clock before the engine is destroyed.
    const FramesOnLogLines framesOnLogLines(logFile, engine.GetClock());
    engine.GetAnalytics().SetSink(std::make_shared<engine::AnalyticsFileSink>(AnalyticsFilePath()));
    const engine::Files files(options.dataDir, options.contentDir);
    engine::WebClient webClient(engine, options.contentDir);
    // Made after the engine and ended before it, after the loop's shutdown: the quit flush writes through the
    // save throttle the runtime's bindings hold.
    toolkit::ScopedRuntime runtime;
    GameSources{save,
                preferences,
                std::make_shared<SaveThrottle>(engine),
                engine.SharedWallClock(),
                engine.SharedRandom(),
                engine.SharedGuids(),
                std::make_shared<engine::DeviceInfo>(),
                std::make_shared<engine::DebugConsole>(options.debugConsole),
                engine.SharedAnalytics(),
                std::make_shared<ContentServices>(engine, std::make_shared<const engine::Files>(files), webClient,
                                                  engine::ComponentRegistry::Shared()),
                std::make_shared<ContentServerSetting>(options.contentServer)}
        .BindInto(runtime.Get());
    // The shared registry lives as long as the process, so the game's types go into it once, however many runs.
    static const bool isRegistered = (StartupComponents::Register(engine::ComponentRegistry::Shared()), true);
    (void)isRegistered;
    // Before the game's contexts, which then share its level signals.
    LevelStartWatch levelStart(runtime.Get(), engine.GetClock());
    // Asks the watch at the time of the call, since the level has not started while the schedule
    // and the input source are being set up.
    const auto levelStartFrame = [&levelStart] { return levelStart.StartFrame(); };
    if (inputScript) {
        toolkit::InjectionBinder& shared = *runtime.Get().SharedBinder();
        engine.GetInput().SetSource(inputScript->MakeSource(
            engine, levelStartFrame,
            {[&shared](std::string_view key) { return UiDump::FindScreen(shared, key); },
             [&engine](Vector2Int nodeId) { return UiDump::FindPanel(engine.GetScene(), nodeId); }}));
    }
    // The last argument says that the script or a screenshot counts from the level start, which
    // the frame limit and dump requests passed here do not show.
    RunSchedule schedule(engine, levelStartFrame, options.frames,
                         FrameDumpRequests(engine, *runtime.Get().SharedBinder(), save, preferences),
                         (inputScript && inputScript->HasEventsFromLevelStart()) || HasScreenshotsFromLevelStart());
    // Applies with and without a window, so a headless run can have a chosen size too.
    if (options.windowSize) {
        engine.GetDisplay().SetPixelSize(options.windowSize->width, options.windowSize->height);
    }
    engine.GetDebugShapes().SetEnabled(options.gridOverlay);
    std::optional<engine::Screenshots> screenshots;
    if (!options.screenshot.empty()) {
        // The plan takes the frames whose numbers are known now; those counted from the level
        // start are added once that start is known.
        screenshots.emplace(
            engine, engine::ScreenshotPlan{options.screenshot, AbsoluteScreenshotFrames(), AbsoluteLastFrame()});
        // The level starts in its frame's update, before that frame is drawn: "L+0" is drawn too.
        levelStart.OnFirstStart([this, &screenshots](std::int64_t startFrame) {
            // If the level starts in frame 120, "L+0" becomes frame 120; plain frame numbers are
            // passed over, as the plan has them already.
            for (const FrameReference& frame : options.screenshotAt) {
                if (frame.IsFromLevelStart()) {
                    screenshots->AddFrame(*frame.Resolve(startFrame));
                }
            }
        });
    }
    // Broken configuration is reported once, up front; the game still runs on the lookups' own fallbacks.
    ConfigDataValidator(ConfigDataSet::LoadAll()).Run();
    // At the quit, before the scene goes; and before the game's own quit work, which they only read beside.
    bool areExitDumpsWritten = true;
    // Registered when at least one exit dump is asked for; 0 stands for no listener and is tested
    // before the removal below.
    const engine::Engine::ListenerId exitDumps =
        options.dumpWorld || options.dumpUi ? engine.AddQuitListener([this, &engine, &runtime, &areExitDumpsWritten] {
            const std::int64_t frame = engine.GetClock().FrameCount();
            toolkit::InjectionBinder& shared = *runtime.Get().SharedBinder();
            // The UI dump goes first, and if it cannot be written the world dump is not tried.
            areExitDumpsWritten =
                (!options.dumpUi || WriteDump("UI", UiDump::Read(frame, shared, engine.GetScene()))) &&
                (!options.dumpWorld || WriteDump("world", WorldDump::Read(frame, shared, engine.GetDisplay())));
        })
                                            : 0;
    (void)GameScene::Load();
    const std::int64_t frames = window ? RunInWindow(engine, *window) : RunHeadless(engine);
    engine::Log::Info(kSender, "stopped after " + std::to_string(frames) + " frames");
    // Taken while the engine still exists, because `RunWithStores` writes the state dump after
    // this method has returned.
    exitStamp = {engine.GetClock().FrameCount(), engine.WallClock().Now().ToText()};
    // The listener holds references to locals of this method, so it must not stay registered.
    if (exitDumps != 0) {
        engine.RemoveListener(exitDumps);
    }
    // The schedule's verdict comes before those of the exit dumps and the screenshots: a level
    // that never started is reported as such even if a dump failed too.
    switch (schedule.Finish()) {
        case RunSchedule::Outcome::LevelNeverStarted:
            return kExitLevelNeverStarted;
        case RunSchedule::Outcome::DumpNotWritten:
            return kExitOutputNotWritten;
        case RunSchedule::Outcome::Ran:
            break;
    }
    if (!areExitDumpsWritten) {
        return kExitOutputNotWritten;
    }
    return !screenshots || screenshots->AllWritten() ? kExitOk : kExitOutputNotWritten;
}

std::filesystem::path Application::AnalyticsFilePath() const {
    return options.analyticsFile.empty() ? options.dataDir / engine::AnalyticsFileSink::kDefaultFileName
                                         : options.analyticsFile;
}

std::unique_ptr<engine::GameWindow> Application::OpenWindow() const {
    engine::GameWindow::Opened opened =
        engine::GameWindow::Open(options.windowSize.value_or(engine::GameWindow::kDefaultSize));
    if (!opened.window) {
        // Not an error: the null window makes `RunEngine` go on headless.
        engine::Log::Warning(kSender, "cannot open a window (" + opened.failure + "); running headless");
    }
    // Moved explicitly because a member of a local is not moved by itself on return, and a
    // `unique_ptr` cannot be copied.
    return std::move(opened.window);
}

std::int64_t Application::RunInWindow(engine::Engine& engine, engine::GameWindow& window) const {
    engine::WindowLoop loop(engine, window);
    // A script has already been set as the input source, and the window must not replace it.
    if (!inputScript) {
        loop.TakeInputFromWindow();
    }
    if (!options.frames) {
        engine::Log::Info(kSender, "running until the window is closed, or until stopped by Ctrl+C, SIGTERM or SIGHUP");
    }
    return loop.Run(AbsoluteLastFrame(), StopSignals::StopRequested());
}

std::int64_t Application::RunHeadless(engine::Engine& engine) const {
    // A run nobody limits would otherwise spin a core at full speed for as long as it lasts.
    const bool isUnlimited = !options.frames;
    if (isUnlimited) {
        engine::Log::Info(kSender,
                          "running until stopped, paced to 60 frames per second: press Ctrl+C, or send "
                          "SIGTERM or SIGHUP");
    }
    // A run limited to 600 frames without the realtime option is not paced. A limit counted from
    // the level start is a limit too, although the loop then gets no last frame.
    return engine::HeadlessLoop::Run(engine, AbsoluteLastFrame(), options.realtime || isUnlimited,
                                     StopSignals::StopRequested());
}

std::vector<RunSchedule::DumpRequests> Application::FrameDumpRequests(
    engine::Engine& engine, toolkit::InjectionBinder& shared, const std::shared_ptr<engine::SaveStore>& save,
    const std::shared_ptr<engine::PreferencesStore>& preferences) const {
    // The stores are captured as shared pointers, but the engine by reference, so these requests
    // must not outlive it.
    const auto writeState = [this, &engine, save, preferences](std::int64_t frame) {
        return DumpState({frame, engine.WallClock().Now().ToText()}, *save, *preferences);
    };
    const auto writeWorld = [&engine, &shared](std::int64_t frame) {
        return WriteDump("world", WorldDump::Read(frame, shared, engine.GetDisplay()));
    };
    const auto writeUi = [&engine, &shared](std::int64_t frame) {
        return WriteDump("UI", UiDump::Read(frame, shared, engine.GetScene()));
    };
    return {{"state", options.dumpStateAt, writeState},
            {"UI", options.dumpUiAt, writeUi},
            {"world", options.dumpWorldAt, writeWorld}};
}

// Writes the JSON as one line, so several dumps in one output can be told apart by line.
bool Application::WriteDump(std::string_view kind, const nlohmann::json& dump) {
    if (StandardStreams::WriteOut(dump.dump() + "\n")) {
        return true;
    }
    engine::Log::Error(kSender, "cannot write the " + std::string(kind) + " dump to stdout: " + std::strerror(errno));
    return false;
}

// The set drops duplicates: 30, "L+5" and 30 again give just 30.
std::set<std::int64_t> Application::AbsoluteScreenshotFrames() const {
    std::set<std::int64_t> frames;
    for (const FrameReference& frame : options.screenshotAt) {
        if (!frame.IsFromLevelStart()) {
            frames.insert(frame.Number());
        }
    }
    return frames;
}

bool Application::HasScreenshotsFromLevelStart() const {
    return !options.screenshot.empty() &&
           std::any_of(options.screenshotAt.begin(), options.screenshotAt.end(),
                       [](const FrameReference& frame) { return frame.IsFromLevelStart(); });
}

// Gives nothing both for a run without a limit and for one counted from the level start, whose end
// frame is unknown when the loop begins.
std::optional<std::int64_t> Application::AbsoluteLastFrame() const {
    if (!options.frames || options.frames->IsFromLevelStart()) {
        return std::nullopt;
    }
    return options.frames->Number();
}

// Takes a ready stamp instead of the engine, since the final dump is written when the engine is
// gone.
bool Application::DumpState(const StateFile::Stamp& stamp, const engine::SaveStore& save,
                            const engine::PreferencesStore& preferences) const {
    if (StandardStreams::WriteOut(StateFile::Dump(stamp, save, preferences) + "\n")) {
        return true;
    }
    engine::Log::Error(kSender, std::string("cannot write the state dump to stdout: ") + std::strerror(errno));
    return false;
}

}  // namespace quarry
