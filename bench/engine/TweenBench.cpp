/*
 * Measures the time and heap allocations of an engine frame that advances 1,000 endless tweens of
 * four kinds. Setup creates the tweens through the engine's own runner, one frame starts them, and
 * only then is the allocation count read. The loop after that does nothing but run frames.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCounter.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/tween/TweenRunner.hpp"

namespace {

constexpr int kTweens = 1000;

// 1,000 tweens without end, a quarter each of moves, scales, rotations and float tweens with an update callback,
// each on an object of its own; one frame plays all of them.
void BM_FrameOfThousandRunningTweens(benchmark::State& state) {
    engine::Engine engine;
    engine::TweenRunner& tweens = engine.Tweens();
    // Sized in full up front because the float tweens keep pointers into it; growing it later
    // would leave them dangling. Tween 7, for example, writes weights[1].
    std::vector<float> weights(kTweens / 4, 0.0f);
    int updates = 0;
    for (int i = 0; i < kTweens; ++i) {
        // The returned shared_ptr is dropped at once, so the reference relies on the scene keeping
        // the object.
        engine::Transform& transform = engine.GetScene().CreateGameObject("object")->GetTransform();
        std::shared_ptr<engine::Tween> tween;
        switch (i % 4) {
            case 0:
                tween = tweens.LocalMove(transform, {1, 0, 1}, 0.7f);
                break;
            case 1:
                tween = tweens.Scale(transform, {1.2f, 1.2f, 1.2f}, 0.2f);
                break;
            case 2:
                // -2160 degrees are six full turns, or 1.5 turns a second.
                tween = tweens.LocalRotate(transform, {0, 0, -2160}, 4.0f, engine::RotationMode::FullWay);
                break;
            default:
                float* weight = &weights[static_cast<std::size_t>(i / 4)];
                tween = tweens.Float(0, 100, 3.0f, [weight](float v) { *weight = v; });
                tween->OnUpdate([&updates] { ++updates; });
                break;
        }
        // Without endless loops the shortest tweens would end after 0.2 s and the load would
        // shrink during the run.
        tween->WithLoops(engine::Tween::kInfiniteLoops, engine::LoopMode::Yoyo);
    }
    engine.RunFrame(1.0f / 60);  // every tween reads its start
    const std::uint64_t before = AllocationCount();
    for (auto _ : state) {
        engine.RunFrame(1.0f / 60);
    }
    const double frames = static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(updates);
    state.counters["allocs_per_frame"] = static_cast<double>(AllocationCount() - before) / frames;
    state.counters["running_tweens"] = static_cast<double>(tweens.ActiveCount());
    state.counters["ns_per_tween"] =
        benchmark::Counter(frames * kTweens, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOfThousandRunningTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
