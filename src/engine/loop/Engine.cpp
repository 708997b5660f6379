/*
 * Owns the game's services and drives them through a frame in a fixed order: clocks, input, fixed
 * updates, starts and updates, animation, late update, drawing, end of frame, and the sweep of
 * destroyed objects. Its own tween, input and animation work runs through the same hooks that
 * outside code registers. Hooks and listeners draw their ids from one counter. The constructor
 * publishes the engine through a global pointer, which the destructor clears after the scene is
 * gone.
 */
#include "engine/loop/Engine.hpp"

#include <cassert>
#include <cstdint>
#include <random>
#include <string_view>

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

constexpr std::string_view kSender = "Engine";

}  // namespace

// With a given seed the two sources get neighbouring seeds, so their streams differ but repeat
// between runs: seed 7 gives 7 to the random source and 8 to the GUID source.
Engine::Engine(const EngineSettings& settings)
    : random(std::make_shared<RandomSource>(settings.seed.value_or(FreshSeed()))),
      guids(std::make_shared<GuidSource>(settings.seed ? *settings.seed + 1 : FreshSeed())) {
    assert(!current && "only one engine runs at a time");
    // Set after the members are built, so their constructors cannot reach this engine through
    // Current().
    current = this;
    if (settings.steppedClocks) {
        auto wall = std::make_shared<SteppedWallClock>(settings.wallClockStart.value_or(SystemWallClock().Now()));
        auto monotonic = std::make_shared<SteppedMonotonicClock>();
        // The raw pointers keep the concrete type, whose Advance RunFrame needs; ownership moves
        // to the interface pointers below.
        steppedWallClock = wall.get();
        steppedMonotonicClock = monotonic.get();
        wallClock = std::move(wall);
        monotonicClock = std::move(monotonic);
    } else {
        wallClock = std::make_shared<SystemWallClock>();
        monotonicClock = std::make_shared<SystemMonotonicClock>();
    }
    AddFrameHook(FramePhase::Animation, [this] { tweens.Advance(clock.DeltaTime(), clock.UnscaledDeltaTime()); });
    AddFrameHook(FramePhase::InputPoll, [this] { input.Poll(); });
    AddFrameHook(FramePhase::Animation, [this] { animations.Advance(clock.DeltaTime()); });
}

Engine::~Engine() {
    // Done while current is still set, so objects being torn down can still call Current().
    scene.DestroyAll();
    scene.SweepDestroyed();
    current = nullptr;
}

Engine& Engine::Current() {
    // Code that may run without an engine must ask HasCurrent() first.
    assert(current && "no engine is running");
    return *current;
}

bool Engine::HasCurrent() {
    return current != nullptr;
}

void Engine::SetWallClock(std::shared_ptr<IWallClock> clock) {
    wallClock = std::move(clock);
    // The replaced clock may have just been freed, so RunFrame must not advance it any more.
    steppedWallClock = nullptr;
}

void Engine::SetMonotonicClock(std::shared_ptr<IMonotonicClock> clock) {
    monotonicClock = std::move(clock);
    steppedMonotonicClock = nullptr;
}

void Engine::RunFrame(float unscaledSeconds) {
    clock.BeginFrame(unscaledSeconds);
    debugShapes.Clear();
    // Stepped clocks follow the frame clock's unscaled delta, so they move by simulated time and
    // not by real time.
    if (steppedWallClock) {
        steppedWallClock->Advance(clock.UnscaledDeltaTime());
    }
    if (steppedMonotonicClock) {
        steppedMonotonicClock->Advance(clock.UnscaledDeltaTime());
    }
    // Input comes before the fixed steps, so these already see this frame's presses.
    RunHooks(FramePhase::InputPoll);
    // Taken once, before the loop; with a count of zero the frame goes straight on to the starts.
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
    // Swept last, so the earlier phases of the frame are finished before destroyed objects are
    // cleared out.
    scene.SweepDestroyed();
}

Engine::ListenerId Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    const ListenerId id = nextListenerId++;
    frameHooks[static_cast<std::size_t>(phase)].Add(id, std::move(hook));
    return id;
}

void Engine::RemoveFrameHook(ListenerId id) {
    RemoveListener(id);
}

void Engine::RunHooks(FramePhase phase) {
    frameHooks[static_cast<std::size_t>(phase)].Call(kSender);
}

Engine::ListenerId Engine::AddPauseListener(std::function<void(bool)> listener) {
    const ListenerId id = nextListenerId++;
    pauseListeners.Add(id, std::move(listener));
    return id;
}

Engine::ListenerId Engine::AddQuitListener(std::function<void()> listener) {
    const ListenerId id = nextListenerId++;
    quitListeners.Add(id, std::move(listener));
    return id;
}

// Takes an id of a hook, pause listener or quit listener alike: ids are unique across the lists,
// so the search can stop at the first hit.
void Engine::RemoveListener(ListenerId id) {
    for (auto& hooks : frameHooks) {
        if (hooks.Remove(id)) {
            return;
        }
    }
    if (!pauseListeners.Remove(id)) {
        quitListeners.Remove(id);
    }
}

void Engine::SetPaused(bool paused) {
    if (isPaused == paused) {
        return;
    }
    // Stored before the call, so a listener that reads IsPaused() sees the new state.
    isPaused = paused;
    pauseListeners.Call(kSender, paused);
}

void Engine::Shutdown() {
    if (hasShutDown) {
        return;
    }
    // Set before the listeners run, so a listener that calls Shutdown again returns at once
    // instead of recursing.
    hasShutDown = true;
    quitListeners.Call(kSender);
    scene.DestroyAll();
    scene.SweepDestroyed();
}

}  // namespace engine
