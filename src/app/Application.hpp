#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "app/InputScript.hpp"
#include "app/LaunchOptions.hpp"
#include "app/RunSchedule.hpp"
#include "app/StateFile.hpp"
#include "engine/storage/Fwd.hpp"

namespace engine {
class Engine;
class FileLogSink;
class GameWindow;
}  // namespace engine

namespace toolkit {
class InjectionBinder;
}  // namespace toolkit

namespace quarry {

/// One run of the game from parsed options to shutdown; returns the process exit code.
/// Order: stop signals and the stderr log first; then the data folder is claimed (one run per folder), its log
/// file started, the stores opened, the state file imported; then the frames run; the state dump comes last.
class Application {
public:
    explicit Application(LaunchOptions options) : options(std::move(options)) {}

    int Run();

private:
    /// Creates the data folder and checks that a file can be written in it.
    [[nodiscard]] bool PrepareDataFolder() const;
    int RunInDataFolder();
    int RunWithStores();
    /// Writes the state file into the stores, all of it or (on a bad file, a busy store or a stop signal) none.
    [[nodiscard]] int ImportState(engine::SaveStore& save, engine::PreferencesStore& preferences) const;
    /// Runs the frames in a window, or headless when asked or when no window opens; gives the exit code of the
    /// run so far: a screenshot or a dump not written, a level that never started.
    /// The stores are given to the game as they are, and stay with the caller for the state dump.
    [[nodiscard]] int RunEngine(const std::shared_ptr<engine::SaveStore>& save,
                                const std::shared_ptr<engine::PreferencesStore>& preferences);
    /// Nothing, after one warning line, when no window can open.
    /// --analytics-file, else the data folder's analytics.jsonl.
    [[nodiscard]] std::filesystem::path AnalyticsFilePath() const;
    [[nodiscard]] std::unique_ptr<engine::GameWindow> OpenWindow() const;
    std::int64_t RunInWindow(engine::Engine& engine, engine::GameWindow& window) const;
    std::int64_t RunHeadless(engine::Engine& engine) const;
    /// The state and world dumps asked for at chosen frames, written at the end of their frames.
    [[nodiscard]] std::vector<RunSchedule::DumpRequests> FrameDumpRequests(
        engine::Engine& engine, toolkit::InjectionBinder& shared, const std::shared_ptr<engine::SaveStore>& save,
        const std::shared_ptr<engine::PreferencesStore>& preferences) const;
    /// One dump as one line of stdout; false, after one error line, when it could not be written.
    [[nodiscard]] static bool WriteDump(std::string_view kind, const nlohmann::json& dump);
    /// The screenshot frames given as absolute ones; those from the level start are added when it comes.
    [[nodiscard]] std::set<std::int64_t> AbsoluteScreenshotFrames() const;
    [[nodiscard]] bool HasScreenshotsFromLevelStart() const;
    /// The last frame when it is an absolute one.
    [[nodiscard]] std::optional<std::int64_t> AbsoluteLastFrame() const;
    [[nodiscard]] bool DumpState(const StateFile::Stamp& stamp, const engine::SaveStore& save,
                                 const engine::PreferencesStore& preferences) const;

    LaunchOptions options;
    std::optional<InputScript> inputScript;
    /// The data folder's log file while the run has it.
    engine::FileLogSink* logFile = nullptr;
    /// The last frame and the wall clock then, for the exit dump.
    StateFile::Stamp exitStamp;
};

}  // namespace quarry
