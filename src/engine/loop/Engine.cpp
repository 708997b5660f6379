#include "engine/loop/Engine.hpp"

#include <algorithm>
#include <cassert>
#include <exception>
#include <string>

#include "engine/log/Log.hpp"
#include "engine/time/SteppedMonotonicClock.hpp"
#include "engine/time/SteppedWallClock.hpp"
#include "engine/time/SystemMonotonicClock.hpp"
#include "engine/time/SystemWallClock.hpp"

namespace engine {

namespace {

Engine* current = nullptr;

std::uint64_t FreshSeed() {
    return std::random_device{}();
}

template <typename Callback, typename... Args>
void InvokeGuarded(const Callback& callback, Args... args) {
    try {
        callback(args...);
    } catch (const std::exception& error) {
        Log::Error("Engine", std::string("Exception in a listener: ") + error.what());
    } catch (...) {
        Log::Error("Engine", "Exception of an unknown type in a listener");
    }
}

}  // namespace

Engine::Engine(const EngineSettings& settings)
    : random(std::make_shared<RandomSource>(settings.seed.value_or(FreshSeed()))),
      guids(settings.seed ? *settings.seed + 1 : FreshSeed()) {
    assert(!current && "only one engine runs at a time");
    current = this;
    if (settings.steppedClocks) {
        auto wall = std::make_shared<SteppedWallClock>(settings.wallClockStart.value_or(SystemWallClock().Now()));
        auto monotonic = std::make_shared<SteppedMonotonicClock>();
        steppedWallClock = wall.get();
        steppedMonotonicClock = monotonic.get();
        wallClock = std::move(wall);
        monotonicClock = std::move(monotonic);
    } else {
        wallClock = std::make_shared<SystemWallClock>();
        monotonicClock = std::make_shared<SystemMonotonicClock>();
    }
    AddFrameHook(FramePhase::Animation, [this] { animations.Advance(clock.DeltaTime()); });
}

Engine::~Engine() {
    scene.DestroyAll();
    scene.SweepDestroyed();
    current = nullptr;
}

Engine& Engine::Current() {
    assert(current && "no engine is running");
    return *current;
}

bool Engine::HasCurrent() {
    return current != nullptr;
}

void Engine::SetWallClock(std::shared_ptr<IWallClock> clock) {
    wallClock = std::move(clock);
    steppedWallClock = nullptr;
}

void Engine::SetMonotonicClock(std::shared_ptr<IMonotonicClock> clock) {
    monotonicClock = std::move(clock);
    steppedMonotonicClock = nullptr;
}

void Engine::RunFrame(float unscaledSeconds) {
    clock.BeginFrame(unscaledSeconds);
    if (steppedWallClock) {
        steppedWallClock->Advance(clock.UnscaledDeltaTime());
    }
    if (steppedMonotonicClock) {
        steppedMonotonicClock->Advance(clock.UnscaledDeltaTime());
    }
    RunHooks(FramePhase::InputPoll);
    const int fixedSteps = clock.TakeFixedSteps();
    clock.SetInFixedStep(true);
    for (int step = 0; step < fixedSteps; ++step) {
        scene.RunFixedUpdate();
    }
    clock.SetInFixedStep(false);
    scene.RunStarts();
    scene.RunUpdate();
    routines.ResumeFrameWaits();
    RunHooks(FramePhase::Animation);
    scene.RunLateUpdate();
    RunHooks(FramePhase::Draw);
    routines.ResumeEndOfFrameWaits();
    RunHooks(FramePhase::EndOfFrame);
    scene.SweepDestroyed();
}

Engine::ListenerId Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    const ListenerId id = nextListenerId++;
    frameHooks[static_cast<std::size_t>(phase)].push_back({id, std::move(hook)});
    return id;
}

void Engine::RemoveFrameHook(ListenerId id) {
    RemoveListener(id);
}

void Engine::RunHooks(FramePhase phase) {
    Notify(frameHooks[static_cast<std::size_t>(phase)]);
}

template <typename Callback, typename... Args>
void Engine::Notify(ListenerList<Callback>& listeners, Args... args) {
    // A listener may add or remove listeners: those added now first run next time, removed ones are skipped.
    const std::size_t count = listeners.size();
    for (std::size_t i = 0; i < count && i < listeners.size(); ++i) {
        if (listeners[i].callback) {
            const Callback callback = listeners[i].callback;
            InvokeGuarded(callback, args...);
        }
    }
    listeners.erase(
        std::remove_if(listeners.begin(), listeners.end(), [](const auto& listener) { return !listener.callback; }),
        listeners.end());
}

Engine::ListenerId Engine::AddPauseListener(std::function<void(bool)> listener) {
    const ListenerId id = nextListenerId++;
    pauseListeners.push_back({id, std::move(listener)});
    return id;
}

Engine::ListenerId Engine::AddQuitListener(std::function<void()> listener) {
    const ListenerId id = nextListenerId++;
    quitListeners.push_back({id, std::move(listener)});
    return id;
}

void Engine::RemoveListener(ListenerId id) {
    auto clear = [id](auto& list) {
        for (auto& listener : list) {
            if (listener.id == id) {
                listener.callback = nullptr;
            }
        }
    };
    for (auto& hooks : frameHooks) {
        clear(hooks);
    }
    clear(pauseListeners);
    clear(quitListeners);
}

void Engine::SetPaused(bool paused) {
    if (isPaused == paused) {
        return;
    }
    isPaused = paused;
    Notify(pauseListeners, paused);
}

void Engine::Shutdown() {
    if (hasShutDown) {
        return;
    }
    hasShutDown = true;
    Notify(quitListeners);
    scene.DestroyAll();
    scene.SweepDestroyed();
}

}  // namespace engine
