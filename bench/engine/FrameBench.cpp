#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>

#include "AllocationCounter.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/loop/FramePhase.hpp"
#include "engine/scene/GameObject.hpp"

namespace {

class Spinner final : public engine::Component {
public:
    float angle = 0.0f;

protected:
    void Update() override { angle += 1.0f; }
};

// One frame of a scene of 10,000 components with an Update, in 100 objects of 100 components.
void BM_FrameOfTenThousandComponents(benchmark::State& state) {
    engine::Engine engine;
    for (int o = 0; o < 100; ++o) {
        auto object = engine.GetScene().CreateGameObject("object");
        for (int c = 0; c < 100; ++c) {
            object->AddComponent<Spinner>();
        }
    }
    engine.RunFrame(1.0f / 60);  // starts every component
    const std::uint64_t before = AllocationCount();
    for (auto _ : state) {
        engine.RunFrame(1.0f / 60);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(AllocationCount() - before) / frames;
    state.counters["ns_per_component"] =
        benchmark::Counter(frames * 10000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOfTenThousandComponents)->Unit(benchmark::kMicrosecond);

/// What a frame hook keeps alive: the service that hooked in (a save throttle, a tween runner).
struct HookOwner {
    int framesSeen = 0;
};

// One frame of an empty scene with a hook in every frame phase, each keeping its owner alive through a captured
// shared_ptr as our lifetime rule asks. Goal: no allocation per frame.
void BM_FrameWithHooksThatKeepTheirOwner(benchmark::State& state) {
    engine::Engine engine;
    auto owner = std::make_shared<HookOwner>();
    for (std::size_t phase = 0; phase < engine::kFramePhaseCount; ++phase) {
        engine.AddFrameHook(static_cast<engine::FramePhase>(phase), [owner] { ++owner->framesSeen; });
    }
    engine.RunFrame(1.0f / 60);
    const std::uint64_t before = AllocationCount();
    for (auto _ : state) {
        engine.RunFrame(1.0f / 60);
    }
    benchmark::DoNotOptimize(owner->framesSeen);
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameWithHooksThatKeepTheirOwner);

}  // namespace

BENCHMARK_MAIN();
