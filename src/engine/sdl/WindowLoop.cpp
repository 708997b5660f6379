/*
 * Runs engine frames from SDL's event queue and a steady clock. Step drains the events, which may
 * close, pause or resize, then runs one frame and paces it; rendering and presenting happen inside
 * that frame, through the hook set in the constructor. NextFrameSeconds stores the frame's start,
 * from which Pace measures, so it has to run first.
 */
#include "engine/sdl/WindowLoop.hpp"

#include <SDL.h>

#include <algorithm>
#include <thread>

#include "engine/loop/Engine.hpp"
#include "engine/loop/HeadlessLoop.hpp"
#include "engine/sdl/GameWindow.hpp"
#include "engine/sdl/WindowInputSource.hpp"

namespace engine {

WindowLoop::WindowLoop(Engine& engine, GameWindow& window)
    : engine(engine),
      window(window),
      renderer(window.Renderer()),
      input(std::make_shared<WindowInputSource>(engine.GetDisplay())) {
    // Size events tell only of changes, so the starting size is read here.
    FollowWindowSize();
    drawHook = engine.AddFrameHook(FramePhase::Draw, [this] {
        renderer.Draw(this->engine);
        this->window.Present();
    });
}

WindowLoop::~WindowLoop() {
    // The hook captures this object and must not outlive it.
    engine.RemoveFrameHook(drawHook);
}

void WindowLoop::TakeInputFromWindow() {
    takesInput = true;
    engine.GetInput().SetSource(input);
}

bool WindowLoop::Step() {
    TakeEvents();
    if (isClosed) {
        return false;
    }
    engine.RunFrame(NextFrameSeconds());
    Pace();
    return true;
}

std::int64_t WindowLoop::Run(std::optional<std::int64_t> frames, const std::atomic<bool>& stopRequested) {
    std::int64_t ran = 0;
    // The limit is tested before Step, so a limit of 0 runs nothing, and a Step that finds the
    // window closed is not counted.
    while ((!frames || ran < *frames) && !stopRequested.load() && !engine.IsQuitRequested() && Step()) {
        ++ran;
    }
    engine.Shutdown();
    return ran;
}

void WindowLoop::TakeEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        OnEvent(event);
        // Events that come before the input is taken are not queued, as nothing would poll them.
        if (takesInput) {
            input->Take(event);
        }
    }
}

void WindowLoop::OnEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            isClosed = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            engine.SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            engine.SetPaused(false);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    isClosed = true;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    FollowWindowSize();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    engine.SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    engine.SetPaused(false);
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

void WindowLoop::FollowWindowSize() {
    const PixelSize size = window.OutputSize();
    engine.GetDisplay().SetPixelSize(size.width, size.height);
}

float WindowLoop::NextFrameSeconds() {
    const Clock::time_point now = Clock::now();
    // The first frame has no predecessor and takes the fixed headless step.
    const float seconds =
        lastFrameAt ? std::chrono::duration<float>(now - *lastFrameAt).count() : HeadlessLoop::kFrameSeconds;
    lastFrameAt = now;
    return std::clamp(seconds, 0.0f, kMaxFrameSeconds);
}

void WindowLoop::Pace() {
    const int target = engine.GetClock().TargetFrameRate();
    // Waiting for the refresh is enough only without a target rate and while running.
    if (window.HasVsync() && !engine.IsPaused() && target <= 0) {
        return;
    }
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / (target > 0 ? target : kPacedFrameRate)));
    // Counted from the frame's start, so its work is included: at a target of 50, a frame that
    // took 5 ms sleeps about 15 ms, and one over 20 ms does not sleep.
    std::this_thread::sleep_until(*lastFrameAt + period);
}

}  // namespace engine
