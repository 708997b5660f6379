#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.hpp"
#include "engine/debug/DebugConsole.hpp"
#include "engine/files/Files.hpp"
#include "engine/log/ILogSink.hpp"
#include "engine/log/LogSinkAttachment.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/platform/DeviceInfo.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/storage/PreferencesStore.hpp"
#include "engine/storage/SaveDatabase.hpp"
#include "engine/storage/SaveStore.hpp"
#include "engine/web/WebClient.hpp"
#include "model/config/LevelSceneVO.hpp"
#include "model/config/LevelVO.hpp"
#include "model/lookup/ILevelListModel.hpp"
#include "model/player/IPlayerModel.hpp"
#include "model/player/SaveThrottle.hpp"
#include "model/signals/LevelSignals.hpp"
#include "startup/GameScene.hpp"
#include "startup/GameSources.hpp"
#include "startup/StartupComponents.hpp"
#include "startup/content/ContentServerSetting.hpp"
#include "startup/content/ContentServices.hpp"
#include "toolkit/InjectionBinder.hpp"
#include "toolkit/Runtime.hpp"
#include "toolkit/ScopedRuntime.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
/// A launch that has not handed over by then is an error, not a figure.
constexpr int kMaxLaunchFrames = 600;

/// A save.db in a fresh temporary folder, kept across iterations: each start reads the same empty stores.
struct StoreFolder {
    StoreFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarry-bench-XXXXXX").string();
        path = mkdtemp(pattern.data());
        database = std::make_shared<engine::SaveDatabase>(path);
    }
    ~StoreFolder() {
        database.reset();
        std::filesystem::remove_all(path);
    }
    StoreFolder(const StoreFolder&) = delete;
    StoreFolder& operator=(const StoreFolder&) = delete;

    std::filesystem::path path;
    std::shared_ptr<engine::SaveDatabase> database;
};

/// Takes the start-up's log lines, so that the terminal does not time them.
class QuietLogSink final : public engine::ILogSink {
public:
    void Write(const engine::LogEntry& /*entry*/) override {}

private:
    engine::LogSinkAttachment attachment{*this};
};

/// The engine's and the game's component types.
engine::ComponentRegistry GameRegistry() {
    engine::ComponentRegistry registry;
    registry.RegisterEngineComponents();
    quarry::StartupComponents::Register(registry);
    return registry;
}

/// The game's sources on those stores, without a content server.
quarry::GameSources SourcesOn(const StoreFolder& stores, engine::Engine& engine, engine::WebClient& web,
                              const engine::ComponentRegistry& registry) {
    return {std::make_shared<engine::SaveStore>(stores.database),
            std::make_shared<engine::PreferencesStore>(stores.database),
            std::make_shared<quarry::SaveThrottle>(engine),
            engine.SharedWallClock(),
            engine.SharedRandom(),
            engine.SharedGuids(),
            std::make_shared<engine::DeviceInfo>(),
            std::make_shared<engine::DebugConsole>(false),
            engine.SharedAnalytics(),
            std::make_shared<quarry::ContentServices>(
                engine, std::make_shared<const engine::Files>(stores.path, QUARRY_CONTENT_DIR), web, registry),
            std::make_shared<quarry::ContentServerSetting>()};
}

/// Whether the launcher's root, the one that goes at the hand-over, has gone.
bool IsLaunched(const std::vector<std::shared_ptr<engine::GameObject>>& roots) {
    return std::any_of(roots.begin(), roots.end(), [](const auto& root) { return root->IsMarkedForDestruction(); });
}

/// Runs frames until the hand-over; false when it did not come.
bool RunUntilLaunched(engine::Engine& engine, const std::vector<std::shared_ptr<engine::GameObject>>& roots) {
    for (int frames = 0; frames < kMaxLaunchFrames && !IsLaunched(roots); ++frames) {
        engine.RunFrame(kFrame);
    }
    return IsLaunched(roots);
}

/// The game's scene from nothing to the hand-over: every context's tables mapped, the cached bundles loaded (the
/// seeds are copied in the first iteration only, as at a first run), no content server, and the launcher root gone.
void BM_SceneStartToFirstFrame(benchmark::State& state) {
    const QuietLogSink quiet;
    const StoreFolder stores;
    const engine::ComponentRegistry registry = GameRegistry();
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = AllocationCount();
        {
            engine::Engine engine(engine::EngineSettings{.seed = 1, .steppedClocks = true, .wallClockStart = {}});
            engine::WebClient web(engine, QUARRY_CONTENT_DIR);
            toolkit::ScopedRuntime runtime;
            SourcesOn(stores, engine, web, registry).BindInto(runtime.Get());
            const auto roots = quarry::GameScene::Load(quarry::GameScene::kPath, registry);
            if (roots.empty()) {
                state.SkipWithError("no scene: build the shipped folder first (target quarry_content)");
                break;
            }
            if (!RunUntilLaunched(engine, roots)) {
                state.SkipWithError("the launch did not hand over");
                break;
            }
        }
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SceneStartToFirstFrame)->Unit(benchmark::kMillisecond);

/// The shipped level with the most stations, rocks, gates, forges, decoration and floors.
std::int32_t LargestLevel(const quarry::ILevelListModel& levels) {
    std::int32_t largest = 0;
    std::size_t largestSize = 0;
    for (std::int32_t index = 0; const auto scene = levels.GetLevelSceneVO(index); ++index) {
        for (const auto& level : scene->levelList) {
            const std::size_t size = level->stationDataList.size() + level->resourceDataList.size() +
                                     level->environmentDataList.size() + level->gateDataList.size() +
                                     level->forgeDataList.size() + level->floorDataList.size();
            if (level->level == index && size > largestSize) {
                largest = index;
                largestSize = size;
            }
        }
    }
    return largest;
}

/// One load of the largest shipped level and its teardown at completion, in a launched game: the load's
/// commands (records, pooled views, grid, entity nodes, screens asked for) and the completion's (records cleared,
/// views back to their pools, lists emptied, one save).
void BM_LevelLoadAndTeardown(benchmark::State& state) {
    const QuietLogSink quiet;
    const StoreFolder stores;
    const engine::ComponentRegistry registry = GameRegistry();
    engine::Engine engine(engine::EngineSettings{.seed = 1, .steppedClocks = true, .wallClockStart = {}});
    engine::WebClient web(engine, QUARRY_CONTENT_DIR);
    toolkit::ScopedRuntime runtime;
    SourcesOn(stores, engine, web, registry).BindInto(runtime.Get());
    const auto roots = quarry::GameScene::Load(quarry::GameScene::kPath, registry);
    if (roots.empty() || !RunUntilLaunched(engine, roots)) {
        state.SkipWithError("no launched game: build the shipped folder first (target quarry_content)");
        return;
    }
    toolkit::InjectionBinder& shared = *runtime.Get().SharedBinder();
    const auto levelSignals = shared.GetInstance<quarry::LevelSignals>();
    const auto player = shared.GetInstance<quarry::IPlayerModel>();
    const std::int32_t level = LargestLevel(*shared.GetInstance<quarry::ILevelListModel>());
    // The launch's own level goes first, so that every iteration loads onto an empty grid.
    levelSignals->Stop.Dispatch();
    levelSignals->Completed.Dispatch();
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        player->SetGameLevelIndex(level);
        const std::uint64_t before = AllocationCount();
        levelSignals->Load.Dispatch();
        levelSignals->Stop.Dispatch();
        levelSignals->Completed.Dispatch();
        allocations += AllocationCount() - before;
        // The screens asked for and the end-of-frame sweep settle outside the figure.
        state.PauseTiming();
        engine.RunFrame(kFrame);
        state.ResumeTiming();
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["level"] = static_cast<double>(level);
}
BENCHMARK(BM_LevelLoadAndTeardown)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
