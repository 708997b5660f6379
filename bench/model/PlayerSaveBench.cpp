/*
 * Measures how much time and how many allocations the player model needs to load a save and to
 * write through the save throttle. A temporary world owns the engine, the throttle and the two
 * stores, and hands out models built on them, so a later model sees an earlier one's data only
 * through what they share. Each benchmark does its setup first, reads the allocation counter,
 * loops, and divides the difference by the iteration count. The two write benchmarks first make
 * two writes by hand, so that the loop meets a window that is already open and an entry that
 * already exists.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/storage/PreferencesStore.hpp"
#include "engine/storage/SaveDatabase.hpp"
#include "engine/storage/SaveStore.hpp"
#include "engine/time/SteppedMonotonicClock.hpp"
#include "model/config/GateConfigVO.hpp"
#include "model/config/LevelResourceEntityData.hpp"
#include "model/config/ResourceConfigVO.hpp"
#include "model/config/StationConfigVO.hpp"
#include "model/player/PlayerModel.hpp"
#include "model/player/SaveThrottle.hpp"
#include "toolkit/InjectionBinder.hpp"
#include "toolkit/ScopedRuntime.hpp"

namespace {

using namespace quarry;

/// An engine, a save throttle on it, a runtime and a save.db in a fresh temporary folder.
struct SaveWorld {
    SaveWorld() {
        // mkdtemp writes the final name over the six X characters, so it needs a mutable buffer;
        // the path copies the text before the string goes.
        std::string pattern = (std::filesystem::temp_directory_path() / "quarry-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        // No code here steps this clock, while the throttled benchmarks count on a window that
        // stays open as they loop.
        engine.SetMonotonicClock(clock);
        auto database = std::make_shared<engine::SaveDatabase>(folder);
        saveStore = std::make_shared<engine::SaveStore>(database);
        preferences = std::make_shared<engine::PreferencesStore>(database);
    }
    ~SaveWorld() { std::filesystem::remove_all(folder); }
    SaveWorld(const SaveWorld&) = delete;
    SaveWorld& operator=(const SaveWorld&) = delete;

    // Builds a new binder and a new model on every call, so both are part of the load's figure.
    // The bindings must be in place before Instantiate, and Initialize comes after it, once the
    // model has been built from them.
    std::shared_ptr<PlayerModel> LoadedModel() {
        toolkit::InjectionBinder binder;
        binder.Bind<engine::SaveStore>().ToValue(saveStore);
        binder.Bind<engine::PreferencesStore>().ToValue(preferences);
        binder.Bind<SaveThrottle>().ToValue(throttle);
        binder.Bind<engine::IWallClock>().ToValue(engine.SharedWallClock());
        binder.Bind<engine::GuidSource>().ToValue(engine.SharedGuids());
        auto model = binder.Instantiate<PlayerModel>();
        model->Initialize();
        return model;
    }

    std::filesystem::path folder;
    // Declared before the throttle, which is constructed from it; members are destroyed in
    // reverse, so the engine outlives the world's own hold on the throttle.
    engine::Engine engine{engine::EngineSettings{.seed = 1, .steppedClocks = false, .wallClockStart = std::nullopt}};
    std::shared_ptr<engine::SteppedMonotonicClock> clock = std::make_shared<engine::SteppedMonotonicClock>();
    std::shared_ptr<SaveThrottle> throttle = std::make_shared<SaveThrottle>(engine);
    toolkit::ScopedRuntime runtime;
    std::shared_ptr<engine::SaveStore> saveStore;
    std::shared_ptr<engine::PreferencesStore> preferences;
};

/// 100 records of each of the five kinds, every rock with a chest, every agent assigned.
void PlaceLargeLevel(IPlayerModel& model) {
    const StationConfigVO station;
    const GateConfigVO gate;
    const ResourceConfigVO rock;
    LevelNodeEntityData placement;
    LevelResourceEntityData rockPlacement;
    // One reward object is shared by all 100 rocks' placements.
    rockPlacement.chestReward = std::make_shared<MiningCompleteChestReward>();
    for (int i = 0; i < 100; ++i) {
        // The five records of a round share one node: round 7 puts a station, a gate, a forge, a
        // rock and an agent on (7, 7).
        placement.nodeId = rockPlacement.nodeId = {i, i};
        model.AddPlayerEntityData<PlayerStationData>(station, placement);
        model.AddPlayerEntityData<PlayerGateData>(gate, placement);
        model.AddPlayerEntityData<PlayerForgeData>(station, placement);
        const auto rockRecord = model.AddPlayerEntityData<PlayerResourceData>(rock, rockPlacement);
        const auto agent = model.AddPlayerEntityData<PlayerAgentData>(station, placement);
        model.AssignEntity<PlayerAgentData, PlayerResourceData>(agent->runtimeId, rockRecord->runtimeId);
    }
}

// Loading the whole player state from a save holding 500 entity records.
void BM_LoadSaveOfFiveHundredEntities(benchmark::State& state) {
    SaveWorld world;
    PlaceLargeLevel(*world.LoadedModel());
    // Read after the level is placed, so that creating the 500 records stays out of the count.
    const std::uint64_t before = AllocationCount();
    for (auto _ : state) {
        // The returned pointer is dropped at the end of this statement, so releasing the model is
        // timed together with loading it.
        benchmark::DoNotOptimize(world.LoadedModel());
    }
    state.counters["allocs_per_load"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LoadSaveOfFiveHundredEntities)->Unit(benchmark::kMillisecond);

// One throttled gold write inside the key's window: it only replaces the pending text.
void BM_ThrottledGoldWrite(benchmark::State& state) {
    SaveWorld world;
    const auto model = world.LoadedModel();
    model->AddSoftCurrency(1.0);  // opens the window
    model->AddSoftCurrency(1.0);  // the window's first pending text makes the key's entry
    const std::uint64_t before = AllocationCount();
    for (auto _ : state) {
        model->AddSoftCurrency(1.0);
    }
    state.counters["allocs_per_write"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ThrottledGoldWrite)->Unit(benchmark::kNanosecond);

// One frame in which 50 rocks are mined: 50 throttled health writes of "RESOURCES_DATA", inside its window.
void BM_FrameOfFiftyThrottledHealthWrites(benchmark::State& state) {
    SaveWorld world;
    const auto model = world.LoadedModel();
    const ResourceConfigVO rock;
    LevelResourceEntityData placement;
    std::vector<std::string> rocks;
    for (int i = 0; i < 50; ++i) {
        placement.nodeId = {i, 0};
        rocks.push_back(model->AddPlayerEntityData<PlayerResourceData>(rock, placement)->runtimeId);
    }
    // One rock is enough to open the window, as the health writes of all rocks go under the same
    // key.
    model->SetAssigneeEntityCurrentHealth<PlayerResourceData>(rocks[0], 9.0, false);  // opens the window
    model->SetAssigneeEntityCurrentHealth<PlayerResourceData>(rocks[0], 9.0, false);  // makes the pending entry
    double health = 9.0;
    const std::uint64_t before = AllocationCount();
    for (auto _ : state) {
        // Gives each frame a health that differs from the last one; from 9.0 it would take about
        // nine million frames to reach zero.
        health -= 1e-6;
        for (const std::string& id : rocks) {
            model->SetAssigneeEntityCurrentHealth<PlayerResourceData>(id, health, false);
        }
        // The engine's own frame is inside the loop, so its time and allocations belong to the
        // figure.
        world.engine.RunFrame(1.0f / 60);
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameOfFiftyThrottledHealthWrites)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
