#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCounter.hpp"
#include "UiRects.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiRaycaster.hpp"

namespace {

constexpr int kPanels = 50;
constexpr int kGraphicsPerPanel = 10;

/// 500 graphics on one canvas: 50 panels of 200 x 150 pixels in a 5 x 10 grid, each an image with five buttons
/// (an image and a caption each) and three labels, a third of them without the raycast flag.
class HitTestScene {
public:
    HitTestScene() {
        auto canvas = engine.GetScene().CreateGameObject("UI");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        for (int p = 0; p < kPanels; ++p) {
            auto panel = AddRect(*canvas, "Panel" + std::to_string(p),
                                 {static_cast<float>(p % 5) * 210.0f, static_cast<float>(p / 5) * 160.0f}, {200, 150});
            panel->AddComponent<engine::Image>();
            for (int b = 0; b < 3; ++b) {
                auto button = AddRect(*panel, "Button", {static_cast<float>(b) * 60.0f + 10.0f, 10.0f}, {50, 40});
                button->AddComponent<engine::Image>();
                button->AddComponent<engine::Button>();
                AddRect(*button, "Caption", {5, 5}, {40, 30})->AddComponent<engine::Text>()->SetRaycastTarget(false);
            }
            for (int l = 0; l < kGraphicsPerPanel - 7; ++l) {
                AddRect(*panel, "Label", {10.0f, static_cast<float>(l) * 30.0f + 60.0f}, {180, 25})
                    ->AddComponent<engine::Text>();
            }
        }
        engine.RunFrame(1.0f / 60);
    }

    engine::Engine engine;
    engine::UiRaycaster raycaster{engine.GetDisplay()};
};

void RunHitTests(benchmark::State& state, engine::Vector2 point, const char* expected) {
    HitTestScene scene;
    engine::GameObject* control = scene.raycaster.FindControlAt(point);
    if ((control ? control->GetName() : std::string()) != expected) {
        state.SkipWithError("the hit test found another control");
        return;
    }
    const std::uint64_t before = AllocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.raycaster.FindControlAt(point));
    }
    const double calls = static_cast<double>(state.iterations());
    state.counters["allocs_per_call"] = static_cast<double>(AllocationCount() - before) / calls;
}

// The pointer over nothing: every one of the 500 graphics is tested.
void BM_UiHitTestOverNothing(benchmark::State& state) {
    RunHitTests(state, {1070, 1900}, "");
}
BENCHMARK(BM_UiHitTestOverNothing)->Unit(benchmark::kMicrosecond);

// The pointer on a button of the first panel, which is drawn first: nearly every graphic is tested before it.
void BM_UiHitTestOnTheBottomPanel(benchmark::State& state) {
    RunHitTests(state, {30, 30}, "Button");
}
BENCHMARK(BM_UiHitTestOnTheBottomPanel)->Unit(benchmark::kMicrosecond);

// The pointer on the last panel drawn: the walk stops at once.
void BM_UiHitTestOnTheTopPanel(benchmark::State& state) {
    RunHitTests(state, {4 * 210 + 195, 9 * 160 + 148}, "Panel49");
}
BENCHMARK(BM_UiHitTestOnTheTopPanel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
