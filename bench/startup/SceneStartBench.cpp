#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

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
#include "model/player/SaveThrottle.hpp"
#include "startup/GameScene.hpp"
#include "startup/GameSources.hpp"
#include "startup/StartupComponents.hpp"
#include "startup/content/ContentServerSetting.hpp"
#include "startup/content/ContentServices.hpp"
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

/// The game's scene from nothing to the hand-over: every context's tables mapped, the cached bundles loaded (the
/// seeds are copied in the first iteration only, as at a first run), no content server, and the launcher root gone.
void BM_SceneStartToFirstFrame(benchmark::State& state) {
    const QuietLogSink quiet;
    const StoreFolder stores;
    engine::ComponentRegistry registry;
    registry.RegisterEngineComponents();
    quarry::StartupComponents::Register(registry);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = AllocationCount();
        {
            engine::Engine engine(engine::EngineSettings{.seed = 1, .steppedClocks = true, .wallClockStart = {}});
            engine::WebClient web(engine, QUARRY_CONTENT_DIR);
            toolkit::ScopedRuntime runtime;
            quarry::GameSources{
                std::make_shared<engine::SaveStore>(stores.database),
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
                std::make_shared<quarry::ContentServerSetting>()}
                .BindInto(runtime.Get());
            const auto roots = quarry::GameScene::Load(quarry::GameScene::kPath, registry);
            if (roots.empty()) {
                state.SkipWithError("no scene: build the shipped folder first (target quarry_content)");
                break;
            }
            // The launcher's root is the one that goes at the hand-over.
            const auto isLaunched = [&roots] {
                for (const auto& root : roots) {
                    if (root->IsMarkedForDestruction()) {
                        return true;
                    }
                }
                return false;
            };
            int frames = 0;
            for (; frames < kMaxLaunchFrames && !isLaunched(); ++frames) {
                engine.RunFrame(kFrame);
            }
            if (!isLaunched()) {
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

}  // namespace

BENCHMARK_MAIN();
