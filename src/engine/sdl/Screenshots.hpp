#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/events/GuardedListenerList.hpp"

namespace engine {

class Engine;
class FrameRenderer;
class OffscreenTarget;

/// What a run asks to keep as pictures.
struct ScreenshotPlan {
    /// The picture of the run's last frame (and the name the pictures of other frames are made from).
    std::filesystem::path file;
    /// Frames to keep on their own, each in `FileOfFrame(file, frame)`.
    std::set<std::int64_t> frames;
    /// The run's last frame when it is known ahead (a run of a given number of frames).
    std::optional<std::int64_t> lastFrame;
};

/// Takes a run's screenshots offscreen, with SDL's software renderer at the display's size, so they need no display
/// and give the same picture at every run of the same script and seed, window or not. A frame is drawn only when
/// a picture of it is wanted, in its drawing phase. The last frame is drawn in its own drawing phase when the run's
/// length is known, and otherwise when the engine shuts down, before any object goes.
class Screenshots {
public:
    Screenshots(Engine& engine, ScreenshotPlan plan);
    ~Screenshots();
    Screenshots(const Screenshots&) = delete;
    Screenshots& operator=(const Screenshots&) = delete;

    /// "shot.png" and frame 3 give "shot-3.png".
    [[nodiscard]] static std::filesystem::path FileOfFrame(const std::filesystem::path& file, std::int64_t frame);
    /// Keeps one more frame, asked for while the run goes (one counted from a moment of the game).
    /// Warning: a frame whose drawing phase has passed is not drawn.
    void AddFrame(std::int64_t frame) { plan.frames.insert(frame); }
    /// False when a picture could not be written; the first that could not says why, and no more are taken.
    [[nodiscard]] bool AllWritten() const { return allWritten; }

private:
    void OnDraw();
    void OnQuit();
    void Take(const std::filesystem::path& file);
    void Fail(const std::string& why);

    Engine& engine;
    ScreenshotPlan plan;
    std::unique_ptr<OffscreenTarget> target;
    std::unique_ptr<FrameRenderer> renderer;
    ListenerId drawHook = 0;
    ListenerId quitListener = 0;
    bool hasTakenLast = false;
    bool allWritten = true;
};

}  // namespace engine
