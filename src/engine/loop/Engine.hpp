#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/animation/AnimationRunner.hpp"
#include "engine/camera/Display.hpp"
#include "engine/debug/DebugShapes.hpp"
#include "engine/events/GuardedListenerList.hpp"
#include "engine/input/Input.hpp"
#include "engine/loop/EngineSettings.hpp"
#include "engine/loop/FramePhase.hpp"
#include "engine/platform/GuidSource.hpp"
#include "engine/platform/RandomSource.hpp"
#include "engine/routine/RoutineScheduler.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/time/Clock.hpp"
#include "engine/time/IMonotonicClock.hpp"
#include "engine/time/IWallClock.hpp"
#include "engine/tween/TweenRunner.hpp"

namespace engine {

class SteppedMonotonicClock;
class SteppedWallClock;

/// The running engine: scene, clock, routines, time and random sources, frame hooks and the application's
/// pause / resume / quit events. One exists at a time and is reachable through `Engine::Current()`.
class Engine {
public:
    using ListenerId = engine::ListenerId;

    explicit Engine(const EngineSettings& settings = {});
    /// Destroys every object (their OnDisable/OnDestroy run); quit listeners are told only by `Shutdown`.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    [[nodiscard]] static Engine& Current();
    [[nodiscard]] static bool HasCurrent();

    // --- Services ---
    [[nodiscard]] Scene& GetScene() { return scene; }
    [[nodiscard]] Clock& GetClock() { return clock; }
    [[nodiscard]] RoutineScheduler& Routines() { return routines; }
    [[nodiscard]] TweenRunner& Tweens() { return tweens; }
    /// Moves animators and timelines on in the animation phase.
    [[nodiscard]] AnimationRunner& Animations() { return animations; }
    /// Boxes drawn over the world in this frame; emptied as each frame begins.
    [[nodiscard]] DebugShapes& GetDebugShapes() { return debugShapes; }
    [[nodiscard]] IWallClock& WallClock() const { return *wallClock; }
    /// The same clock, for owners that keep it (whoever builds the contexts binds it for the models).
    [[nodiscard]] const std::shared_ptr<IWallClock>& SharedWallClock() const { return wallClock; }
    [[nodiscard]] IMonotonicClock& MonotonicClock() const { return *monotonicClock; }
    /// The run's random source (seeded by --seed), for whoever builds the contexts to bind for the models.
    [[nodiscard]] const std::shared_ptr<RandomSource>& SharedRandom() const { return random; }
    /// The run's GUID source, bound the same way (the player model makes runtime ids with it).
    [[nodiscard]] const std::shared_ptr<GuidSource>& SharedGuids() const { return guids; }
    /// The screen's size and the canvases over it.
    [[nodiscard]] Display& GetDisplay() { return display; }
    /// Fed from its source in the input phase of every frame.
    [[nodiscard]] Input& GetInput() { return input; }
    void SetWallClock(std::shared_ptr<IWallClock> clock);
    void SetMonotonicClock(std::shared_ptr<IMonotonicClock> clock);
    void SetRandom(std::shared_ptr<RandomSource> source) { random = std::move(source); }

    // --- Frames ---
    /// Runs one whole frame of `unscaledSeconds` (see FramePhase for the order).
    void RunFrame(float unscaledSeconds);
    /// Order and errors of hooks and listeners: see GuardedListenerList; the sender of their error lines is
    /// "Engine".
    ListenerId AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(ListenerId id);

    // --- Application events ---
    ListenerId AddPauseListener(std::function<void(bool paused)> listener);
    ListenerId AddQuitListener(std::function<void()> listener);
    void RemoveListener(ListenerId id);
    void SetPaused(bool paused);
    [[nodiscard]] bool IsPaused() const { return isPaused; }
    /// Asks the frame loop to stop after the current frame.
    void RequestQuit() { isQuitRequested = true; }
    [[nodiscard]] bool IsQuitRequested() const { return isQuitRequested; }
    /// Tells the quit listeners (once), then destroys every object.
    void Shutdown();

private:
    void RunHooks(FramePhase phase);

    Clock clock;
    RoutineScheduler routines{clock};
    TweenRunner tweens;
    AnimationRunner animations;
    DebugShapes debugShapes;
    std::shared_ptr<IWallClock> wallClock;
    std::shared_ptr<IMonotonicClock> monotonicClock;
    SteppedWallClock* steppedWallClock = nullptr;
    SteppedMonotonicClock* steppedMonotonicClock = nullptr;
    std::shared_ptr<RandomSource> random;
    std::shared_ptr<GuidSource> guids;
    std::array<GuardedListenerList<>, kFramePhaseCount> frameHooks;
    GuardedListenerList<bool> pauseListeners;
    GuardedListenerList<> quitListeners;
    ListenerId nextListenerId = 1;
    bool isPaused = false;
    bool isQuitRequested = false;
    bool hasShutDown = false;
    Display display;
    Input input{display};
    Scene scene{*this};
};

}  // namespace engine
