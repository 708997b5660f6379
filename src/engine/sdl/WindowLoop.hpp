#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/events/GuardedListenerList.hpp"
#include "engine/sdl/FrameRenderer.hpp"

union SDL_Event;

namespace engine {

class Engine;
class GameWindow;
class WindowInputSource;

/// Drives an engine in a window. Each frame takes the window's events first (pointer and keys to the input, a new
/// size to the display, minimising or going to the background to the pause), then runs a frame of the real time
/// since the last one, at most `kMaxFrameSeconds` so that a stall does not throw the game seconds ahead, draws it
/// and shows it. Frames wait for the screen's refresh, or are paced to the clock's target frame rate (60 a second
/// when it has none) when the renderer cannot wait or the game is paused.
/// Closing the window ends the run as its last frame or a stop signal does: the engine shuts down.
class WindowLoop {
public:
    static constexpr float kMaxFrameSeconds = 0.1f;
    static constexpr int kPacedFrameRate = 60;

    /// The display takes the window's size from now on.
    WindowLoop(Engine& engine, GameWindow& window);
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    /// Makes the window's pointer and keys the engine's input (a run without a script of its own).
    void TakeInputFromWindow();

    /// One frame: the window's events, then the frame, unless they closed the window. False once it is closed.
    bool Step();
    /// Frames until `frames` have run, the window is closed, `stopRequested` turns true or the game asks to quit;
    /// then shuts the engine down. Returns the number of frames run.
    std::int64_t Run(std::optional<std::int64_t> frames, const std::atomic<bool>& stopRequested);

private:
    using Clock = std::chrono::steady_clock;

    void TakeEvents();
    void OnEvent(const SDL_Event& event);
    void FollowWindowSize();
    [[nodiscard]] float NextFrameSeconds();
    void Pace();

    Engine& engine;
    GameWindow& window;
    FrameRenderer renderer;
    std::shared_ptr<WindowInputSource> input;
    ListenerId drawHook = 0;
    std::optional<Clock::time_point> lastFrameAt;
    bool takesInput = false;
    bool isClosed = false;
};

}  // namespace engine
