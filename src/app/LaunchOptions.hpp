#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/FrameReference.hpp"
#include "engine/sdl/PixelSize.hpp"

namespace quarry {

/// What the command line asked for.
struct LaunchOptions {
    bool headless = false;
    /// The run's last frame: absolute, or counted from the first level start.
    std::optional<FrameReference> frames;
    bool realtime = false;
    /// Draw the grid overlay (node boxes by state) over the world.
    bool gridOverlay = false;
    std::filesystem::path dataDir;
    /// The shipped folder: resources under "Resources", seed bundles under "assetbundles".
    std::filesystem::path contentDir = QUARRY_CONTENT_DIR;
    std::optional<std::uint64_t> seed;
    /// "YYYY-MM-DDThh:mm:ss" or an offset from now such as "+12h"; empty for the machine's clock.
    std::string wallClock;
    /// Print both stores as JSON on stdout at exit.
    bool dumpState = false;
    /// Frames at whose end both stores are printed too, each as one JSON line.
    std::vector<FrameReference> dumpStateAt;
    /// Print the world (nodes and placed entities) as one JSON line at exit, and at the end of these frames.
    bool dumpWorld = false;
    std::vector<FrameReference> dumpWorldAt;
    /// Print the open screens and their controls as one JSON line at exit, and at the end of these frames.
    bool dumpUi = false;
    std::vector<FrameReference> dumpUiAt;
    /// A file of the --dump-state form loaded into both stores before start-up; empty for none.
    std::filesystem::path importState;
    /// A scripted input file played from the first frame; empty for none.
    std::filesystem::path script;
    /// The window's size, and the display's in a headless run; nothing for the default.
    std::optional<engine::PixelSize> windowSize;
    /// The PNG file the last frame is written to; empty for none.
    std::filesystem::path screenshot;
    /// Frames also written, each to the screenshot's name with its number from the run's start added.
    std::vector<FrameReference> screenshotAt;
    /// The content server's base address without a trailing "/"; empty for none (no request is ever sent).
    std::string contentServer;
    /// The JSON-lines file analytics events are appended to; empty for "analytics.jsonl" in the data folder.
    std::filesystem::path analyticsFile;
    /// The debug console's options panel is on.
    bool debugConsole = false;
};

}  // namespace quarry
