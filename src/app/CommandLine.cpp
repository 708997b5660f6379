#include "app/CommandLine.hpp"

#include <CLI/CLI.hpp>

#include <cstdlib>

#include "app/ExitCode.hpp"
#include "app/WallClockSetting.hpp"
#include "engine/platform/DeviceInfo.hpp"

namespace quarry {

std::filesystem::path CommandLine::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "quarry";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "quarry";
    }
    return "quarry-data";
}

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv) {
    LaunchOptions options;
    options.dataDir = DefaultDataDir();
    std::int64_t frames = 0;
    std::uint64_t seed = 0;

    CLI::App app{"Quarry: an idle mining game", "quarry"};
    app.set_version_flag("--version", engine::DeviceInfo::ApplicationVersion());
    app.add_flag("--headless", options.headless, "Run without a window: fixed frames of 1/60 s");
    auto* framesOption = app.add_option("--frames", frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    app.add_flag("--realtime", options.realtime, "Pace headless frames to 60 per second");
    app.add_option("--data-dir", options.dataDir, "Folder for the save file and the log");
    app.add_option("--content-dir", options.contentDir, "The shipped folder: resources and seed bundles");
    auto* seedOption = app.add_option("--seed", seed, "Fix every random draw, GUIDs included");
    app.add_option("--wall-clock", options.wallClock,
                   "Local time the wall clock starts at: YYYY-MM-DDThh:mm:ss, or an offset such as +12h")
        ->check([](const std::string& text) {
            return WallClockSetting::IsValid(text) ? std::string() : "expected YYYY-MM-DDThh:mm:ss or +N[s|m|h|d]";
        });

    app.add_flag("--dump-state", options.dumpState, "Print every saved text and preference as JSON at exit");
    app.add_option("--import-state", options.importState,
                   "Load a file of the --dump-state form into the stores before start-up")
        ->check(CLI::ExistingFile);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int code = app.exit(error);
        return {std::nullopt, code == 0 ? kExitOk : kExitBadCommandLine};
    }
    if (*framesOption) {
        options.frames = frames;
    }
    if (*seedOption) {
        options.seed = seed;
    }
    return {options, kExitOk};
}

}  // namespace quarry
