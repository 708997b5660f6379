/*
 * Turns argc and argv into LaunchOptions with the CLI11 library. Each option is registered with a
 * target inside one local LaunchOptions, and `app.parse` fills these targets. Options with a
 * grammar of their own (numbers, frames, clock, window, server) arrive as text and pass through a
 * parser that gives a value or nothing; nothing becomes an error with a readable message. Help,
 * version and errors leave by one catch block, which gives an exit code and no options.
 */
#include "app/CommandLine.hpp"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <limits>
#include <string>

#include "app/ExitCode.hpp"
#include "app/FrameReference.hpp"
#include "app/WallClockSetting.hpp"
#include "app/WholeNumber.hpp"
#include "app/WindowSizeSetting.hpp"
#include "engine/platform/DeviceInfo.hpp"
#include "engine/time/SystemWallClock.hpp"
#include "startup/content/ContentServerSetting.hpp"

namespace quarry {

namespace {

// Every numeric option goes through here, so each refuses what it cannot hold with the same readable message
// instead of wrapping it or clamping it.
template <typename Number>
CLI::Option* AddWholeNumber(CLI::App& app, const std::string& name, std::optional<Number>& target, Number min,
                            Number max, const std::string& description) {
    // The callback runs later, inside `app.parse`, so `name` and the bounds are copied while
    // `target` is a reference that must still be alive by then.
    const auto read = [&target, name, min, max](const std::string& text) {
        const std::optional<Number> value = WholeNumber::Parse(text, min, max);
        if (!value) {
            throw CLI::ValidationError(name, WholeNumber::Expectation(std::to_string(min), std::to_string(max), text));
        }
        // Reached only with a value in range, so an option that was not given is still told apart
        // from one given as 0.
        target = value;
    };
    // The option is taken as text so that CLI11 does no number conversion of its own; the type
    // name keeps "N" in the help.
    return app.add_option_function<std::string>(name, read, description)->type_name("N");
}

/// A frame option, absolute or counted from the first level start; repeatable when `target` is a list.
CLI::Option* AddFrames(CLI::App& app, const std::string& name, std::vector<FrameReference>& target,
                       const std::string& description) {
    // CLI11 hands over the texts of all repeats together, so the list keeps the order of the
    // command line. A bad text throws with earlier ones already stored, which does no harm: Parse
    // then returns no options.
    const auto read = [&target, name](const std::vector<std::string>& texts) {
        for (const std::string& text : texts) {
            const std::optional<FrameReference> frame = FrameReference::Parse(text);
            if (!frame) {
                throw CLI::ValidationError(name, FrameReference::Expectation(text));
            }
            target.push_back(*frame);
        }
    };
    return app.add_option_function<std::vector<std::string>>(name, read, description)->type_name("F");
}

// The single form of AddFrames. The target stays empty when the option is absent, which for
// `--frames` means running until stopped.
CLI::Option* AddFrame(CLI::App& app, const std::string& name, std::optional<FrameReference>& target,
                      const std::string& description) {
    const auto read = [&target, name](const std::string& text) {
        target = FrameReference::Parse(text);
        if (!target) {
            throw CLI::ValidationError(name, FrameReference::Expectation(text));
        }
    };
    return app.add_option_function<std::string>(name, read, description)->type_name("F");
}

// A CLI11 check answers with an empty string for accepted text and with the error message
// otherwise. The text is resolved against the current time only to see whether it can be; the
// resulting time is dropped.
std::string CheckWallClock(const std::string& text) {
    const bool isValid = WallClockSetting::Resolve(text, engine::SystemWallClock().Now()).has_value();
    return isValid ? std::string() : WallClockSetting::Expectation(text);
}

std::string CheckContentServer(const std::string& text) {
    return ContentServerSetting::Parse(text)
               ? std::string()
               : "expected http:// or https://, a host and an optional port, such as http://127.0.0.1:8080, got \"" +
                     text + "\"";
}

std::string CheckWindowSize(const std::string& text) {
    return WindowSizeSetting::Parse(text) ? std::string() : WindowSizeSetting::Expectation(text);
}

}  // namespace

// A variable that is set but empty counts as unset; otherwise an empty XDG_DATA_HOME would give
// the relative path "quarry". With it empty and HOME=/home/user, the result is
// /home/user/.local/share/quarry.
std::filesystem::path CommandLine::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "quarry";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "quarry";
    }
    // A relative path, so it lies in whatever folder the program was started from.
    return "quarry-data";
}

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv) {
    LaunchOptions options;
    // Set before parsing, because CLI11 leaves a bound variable alone when its option is not
    // given.
    options.dataDir = DefaultDataDir();

    CLI::App app{"Quarry: an idle mining game", "quarry"};
    app.set_version_flag("--version", engine::DeviceInfo().ApplicationVersion());
    app.add_flag("--headless", options.headless, "Run without a window: fixed frames of 1/60 s");
    AddFrame(app, "--frames", options.frames,
             "Stop after frame F (N, or L+N counted from the frame the first level started in), run as fast as "
             "possible (without it: run until stopped, paced to real time)");
    app.add_flag("--realtime", options.realtime, "Pace headless frames to 60 per second");
    app.add_flag("--grid-overlay", options.gridOverlay,
                 "Draw the grid's nodes over the world: covered red, free slots yellow, the rest as wire boxes");
    app.add_option("--data-dir", options.dataDir, "Folder for the save file and the log");
    app.add_option("--content-dir", options.contentDir, "The shipped folder: resources and seed bundles");
    // The whole unsigned 64-bit range is open, from 0 to 18446744073709551615, so no value is set
    // aside to mean "no seed".
    AddWholeNumber(app, "--seed", options.seed, std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max(),
                   "Fix every random draw, GUIDs included");
    app.add_option("--wall-clock", options.wallClock,
                   "Local time the wall clock starts at: YYYY-MM-DDThh:mm:ss, or an offset of at most 100 years "
                   "such as +12h")
        ->check(CheckWallClock);

    app.add_flag("--dump-state", options.dumpState, "Print every saved text and preference as JSON at exit");
    // The "-at" lists do not depend on the exit flags: `--dump-state-at 120` works without
    // `--dump-state`, and the same holds for the world and UI pairs.
    AddFrames(app, "--dump-state-at", options.dumpStateAt,
              "Also print them at the end of frame F (N or L+N), as one JSON line (repeatable)");
    app.add_flag("--dump-world", options.dumpWorld,
                 "Print the current level's nodes and placed entities as one JSON line at exit");
    AddFrames(app, "--dump-world-at", options.dumpWorldAt,
              "Also print them at the end of frame F (N or L+N), as one JSON line (repeatable)");
    app.add_flag("--dump-ui", options.dumpUi,
                 "Print the open screens and their controls (path, text, flags, rectangle) as one JSON line at exit");
    AddFrames(app, "--dump-ui-at", options.dumpUiAt,
              "Also print them at the end of frame F (N or L+N), as one JSON line (repeatable)");
    // The check refuses a missing file or a folder while the command line is read, so the run ends
    // with code 2 before any store is touched.
    app.add_option("--import-state", options.importState,
                   "Load a file of the --dump-state form into the stores before start-up")
        ->check(CLI::ExistingFile);
    app.add_option("--script", options.script,
                   "Play the pointer, control and key events of a JSON file at their frames");
    // CLI11 runs the check before the callback, so the callback parses text that has already been
    // accepted.
    app.add_option_function<std::string>(
           "--window", [&options](const std::string& text) { options.windowSize = WindowSizeSetting::Parse(text); },
           "Size of the window, and of the display in a headless run, in pixels (default: 540x960 for the window)")
        ->type_name("WxH")
        ->check(CheckWindowSize);
    // The callback dereferences the parse result without a test and relies on the check below,
    // which has refused unreadable text by then. Taking the check away would dereference an empty
    // optional.
    app.add_option_function<std::string>(
           "--content-server",
           [&options](const std::string& text) { options.contentServer = *ContentServerSetting::Parse(text); },
           "Base address of the content server, such as http://127.0.0.1:8080 (default: none, play on the shipped "
           "and cached bundles)")
        ->type_name("URL")
        ->check(CheckContentServer);
    app.add_option("--analytics-file", options.analyticsFile,
                   "Append analytics events to FILE, one JSON line each (default: analytics.jsonl in the data folder)")
        ->type_name("FILE");
    CLI::Option* screenshot = app.add_option("--screenshot", options.screenshot,
                                             "Write the last frame to a PNG file, drawn offscreen (no display needed)");
    // Without `--screenshot` there is no file name to derive the others from, so CLI11 refuses
    // this option alone.
    AddFrames(app, "--screenshot-at", options.screenshotAt,
              "Also write frame F (N or L+N), to the --screenshot file with -N before its extension, N the frame's "
              "number from the run's start (repeatable)")
        ->needs(screenshot);
    app.add_flag("--debug-console", options.debugConsole,
                 "Turn on the debug console: its options stop or complete the running level");

    // CLI11 reports `--help` and `--version` by throwing as well, so they land in the same catch
    // as real errors.
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // `exit` prints the help, the version or the error and returns CLI11's own code. Zero
        // stays zero; any other is folded into one, so a failed check, 105 in CLI11, leaves as 2.
        const int code = app.exit(error);
        return {std::nullopt, code == 0 ? kExitOk : kExitBadCommandLine};
    }
    return {options, kExitOk};
}

}  // namespace quarry
