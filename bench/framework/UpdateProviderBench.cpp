/*
 * Measures how the time and allocations of a frame depend on the number of scheduled actions
 * running in an update provider. The binder builds the provider from a named game object, the
 * actions are added, and one frame runs before the count is read.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "AllocationCounter.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "framework/context/ContextKeys.hpp"
#include "framework/update/IUpdateProvider.hpp"
#include "framework/update/UpdateProvider.hpp"
#include "toolkit/InjectionBinder.hpp"
#include "toolkit/ScopedRuntime.hpp"

namespace {

// One frame of N running scheduled actions, each with a per-frame callback (as mining keeps one per mined entity).
void BM_FrameOfScheduledActions(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    toolkit::ScopedRuntime runtime;
    engine::Engine engine;
    auto root = engine.GetScene().CreateGameObject("GameRoot");
    auto binder = std::make_shared<toolkit::InjectionBinder>();
    // Must come before Instantiate, which resolves the provider's dependencies from this binder.
    binder->Bind<engine::GameObject>().ToName(quarry::CONTEXT_VIEW).ToValue(root);
    const auto provider = binder->Instantiate<quarry::UpdateProvider>();
    std::uint64_t updates = 0;
    for (int i = 0; i < count; ++i) {
        // The huge duration keeps the actions from finishing, so their number holds at count and
        // the empty completion callback costs nothing.
        provider->AddUpdateScheduledAction(
            1.0e9f, [&updates] { ++updates; }, [] {});
    }
    engine.RunFrame(1.0f / 60);  // starts the updater
    const std::uint64_t before = AllocationCount();
    for (auto _ : state) {
        engine.RunFrame(1.0f / 60);
    }
    benchmark::DoNotOptimize(updates);
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(AllocationCount() - before) / frames;
    state.counters["per_action"] =
        benchmark::Counter(frames * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// Two loads a factor of ten apart show whether the cost per action stays flat.
BENCHMARK(BM_FrameOfScheduledActions)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
