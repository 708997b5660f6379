#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/AnimationRunner.hpp"
#include "engine/loop/EngineSettings.hpp"
#include "engine/loop/FramePhase.hpp"
#include "engine/platform/GuidSource.hpp"
#include "engine/platform/RandomSource.hpp"
#include "engine/routine/RoutineScheduler.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/time/Clock.hpp"
#include "engine/time/IMonotonicClock.hpp"
#include "engine/time/IWallClock.hpp"

namespace engine {

class SteppedMonotonicClock;
class SteppedWallClock;

/// The running engine: scene, clock, routines, time and random sources, frame hooks and the application's
/// pause / resume / quit events. One exists at a time and is reachable through `Engine::Current()`.
class Engine {
public:
    using ListenerId = std::uint64_t;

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
    /// Moves animators and timelines on in the animation phase.
    [[nodiscard]] AnimationRunner& Animations() { return animations; }
    [[nodiscard]] IWallClock& WallClock() const { return *wallClock; }
    [[nodiscard]] IMonotonicClock& MonotonicClock() const { return *monotonicClock; }
    [[nodiscard]] RandomSource& Random() { return *random; }
    /// The same source, for owners that keep it (models drawing random gifts).
    [[nodiscard]] const std::shared_ptr<RandomSource>& SharedRandom() const { return random; }
    [[nodiscard]] GuidSource& Guids() { return guids; }
    void SetWallClock(std::shared_ptr<IWallClock> clock);
    void SetMonotonicClock(std::shared_ptr<IMonotonicClock> clock);
    void SetRandom(std::shared_ptr<RandomSource> source) { random = std::move(source); }

    // --- Frames ---
    /// Runs one whole frame of `unscaledSeconds` (see FramePhase for the order).
    void RunFrame(float unscaledSeconds);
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
    template <typename Callback>
    struct Listener {
        ListenerId id = 0;
        Callback callback;
    };
    template <typename Callback>
    using ListenerList = std::vector<Listener<Callback>>;

    void RunHooks(FramePhase phase);
    template <typename Callback, typename... Args>
    void Notify(ListenerList<Callback>& listeners, Args... args);

    Clock clock;
    RoutineScheduler routines{clock};
    AnimationRunner animations;
    std::shared_ptr<IWallClock> wallClock;
    std::shared_ptr<IMonotonicClock> monotonicClock;
    SteppedWallClock* steppedWallClock = nullptr;
    SteppedMonotonicClock* steppedMonotonicClock = nullptr;
    std::shared_ptr<RandomSource> random;
    GuidSource guids;
    std::array<ListenerList<std::function<void()>>, 4> frameHooks;
    ListenerList<std::function<void(bool)>> pauseListeners;
    ListenerList<std::function<void()>> quitListeners;
    ListenerId nextListenerId = 1;
    bool isPaused = false;
    bool isQuitRequested = false;
    bool hasShutDown = false;
    Scene scene{*this};
};

}  // namespace engine
