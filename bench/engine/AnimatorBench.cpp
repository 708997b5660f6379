/*
 * Measures the time and heap allocations of an engine frame in which 100 animators share one
 * controller parsed from JSON. Setup and a warm-up come first, and the allocation count is read
 * only after them, so their growth is not charged to the measured frames. Warm-up and measurement
 * call the same lambda, so the frame number and the switching pattern run on without a break.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "AllocationCounter.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/IMessageReceiver.hpp"

namespace {

constexpr int kAnimators = 100;

/// A miner's poses: idle and floating loops, and a 0.5 s mining swing that hits at its middle.
constexpr std::string_view kMinerController = R"({
  "parameters": [{"name": "isFloating", "type": "bool"}, {"name": "isMining", "type": "bool"}],
  "states": [
    {"name": "Idle", "clip": {"length": 1, "loop": true}},
    {"name": "Floating", "clip": {"length": 1, "loop": true}},
    {"name": "Mining", "clip": {"length": 0.5, "loop": true,
                                "events": [{"time": 0.5, "message": "MiningHitAnimationEvent"}]}}],
  "anyState": [
    {"to": "Floating", "when": {"isFloating": true}},
    {"to": "Mining", "when": {"isMining": true}},
    {"to": "Idle", "when": {"isFloating": false, "isMining": false}}]
})";

class HitCounter final : public engine::Component, public engine::IMessageReceiver {
public:
    // The text is ignored, so every message the object receives counts as a hit.
    void OnMessage(std::string_view) override { ++hits; }
    int hits = 0;
};

// One frame of 100 miners' animators: each swings its pickaxe (an event every 0.5 s, heard by a component of its
// object) and every two seconds switches between mining and idling.
void BM_FrameOfAHundredAnimators(benchmark::State& state) {
    engine::Engine engine;
    std::vector<std::string> problems;
    const auto controller = engine::AnimatorController::FromJson(nlohmann::json::parse(kMinerController), problems);
    const engine::AnimatorParameterId isMining = engine::Animator::ParameterId("isMining");
    std::vector<std::shared_ptr<engine::Animator>> animators;
    for (int i = 0; i < kAnimators; ++i) {
        auto miner = engine.GetScene().CreateGameObject("Miner");
        miner->AddComponent<HitCounter>();
        animators.push_back(miner->AddComponent<engine::Animator>());
        animators.back()->SetController(controller);
        // Even miners start mining and odd ones idle, so both poses are in play from the first
        // frame.
        animators.back()->SetBool(isMining, i % 2 == 0);
    }
    std::int64_t frame = 0;
    auto runFrame = [&] {
        for (int i = 0; i < kAnimators; ++i) {
            // Adding i staggers the switches: miner 0 switches at frames 0 and 120, miner 5 at 115
            // and 235. With fewer miners than the period of 120, at most one switches in a frame.
            if ((frame + i) % 120 == 0) {
                animators[static_cast<std::size_t>(i)]->SetBool(
                    isMining, !animators[static_cast<std::size_t>(i)]->GetBool(isMining));
            }
        }
        engine.RunFrame(1.0f / 60);
        ++frame;
    };
    // 240 frames are two full periods, so each miner switches twice and spends 120 frames, or 2 s,
    // mining.
    for (int warmUp = 0; warmUp < 240; ++warmUp) {
        runFrame();  // every miner has switched and hit, so every buffer has grown
    }
    const std::uint64_t before = AllocationCount();
    for (auto _ : state) {
        runFrame();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(AllocationCount() - before) / frames;
    // Rate and inversion together give time per animator: 1,000 frames in 0.1 s are 0.1 / 100,000
    // s, or 1 microsecond.
    state.counters["ns_per_animator"] =
        benchmark::Counter(frames * kAnimators, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOfAHundredAnimators)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
