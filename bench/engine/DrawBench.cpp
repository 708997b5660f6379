/*
 * Times whole engine frames that draw into an offscreen picture and splits each into drawing and
 * the rest. The scene registers a hook in the drawing phase that renders and adds its own duration
 * to an accumulator; the outer loop times RunFrame as a whole, and the difference is the rest. Two
 * benchmarks share this path and differ only in a flag that makes the hook forget the labels
 * before it draws.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "UiRects.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/render/ShapeRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/sdl/FrameRenderer.hpp"
#include "engine/sdl/OffscreenTarget.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace {

constexpr engine::PixelSize kScreen{540, 960};
constexpr int kShapes = 300;
constexpr int kImages = 100;
constexpr int kLabels = 100;

using Clock = std::chrono::steady_clock;

/// A mine of 300 shapes (boxes, cylinders and spheres in a 20 x 15 grid under a tilted camera) and 200 user-
/// interface elements over it (100 images, a third of them filled radially, and 100 labels that do not change),
/// drawn offscreen at 540 x 960 by SDL's software renderer in the frame's drawing phase.
class DrawScene {
public:
    explicit DrawScene(bool forgetsLabels) {
        engine.GetDisplay().SetPixelSize(kScreen.width, kScreen.height);
        const auto camera = engine.GetScene().CreateGameObject("Camera");
        camera->GetTransform().SetLocalPosition({0.0f, 14.0f, -14.0f});
        camera->GetTransform().SetLocalEulerAngles({45.0f, 0.0f, 0.0f});
        camera->AddComponent<engine::Camera>()->SetOrthographicSize(9.0f);
        for (int i = 0; i < kShapes; ++i) {
            const auto rock = engine.GetScene().CreateGameObject("Rock");
            // Columns run from -7 to 7 and rows from -10 to 9: shape 37 has column 7 and row 2, so
            // it lies at x = 0, z = -8.
            rock->GetTransform().SetLocalPosition(
                {static_cast<float>(i % 15) - 7.0f, 0.0f, static_cast<float>(i / 15) - 10.0f});
            const auto shape = rock->AddComponent<engine::ShapeRenderer>();
            // The cast relies on 0, 1 and 2 being valid shape kinds.
            shape->SetKind(static_cast<engine::ShapeKind>(i % 3));
            shape->SetSize({0.8f, 0.8f, 0.8f});
            // Red climbs from 0.3 to 0.898 at shape 299, so it stays below 1 and no two shapes
            // share a color.
            shape->SetColor({0.3f + 0.002f * static_cast<float>(i), 0.5f, 0.4f, 1.0f});
        }
        const auto canvas = engine.GetScene().CreateGameObject("UI");
        canvas->AddComponent<engine::Canvas>();
        for (int i = 0; i < kImages; ++i) {
            // Ten columns 54 apart fill the width of 540. The top row ends at 9 * 40 + 36 = 396,
            // below the labels, which begin at 420.
            const auto image =
                AddRect(*canvas, "Element", {static_cast<float>(i % 10) * 54.0f, static_cast<float>(i / 10) * 40.0f},
                        {50, 36})
                    ->AddComponent<engine::Image>();
            image->SetColor({0.9f, 0.7f, 0.2f, 0.8f});
            if (i % 3 == 0) {
                image->SetFillMethod(engine::ImageFillMethod::Radial);
                image->SetFillAmount(0.7f);
            }
        }
        for (int i = 0; i < kLabels; ++i) {
            const auto label =
                AddRect(*canvas, "Element",
                        {static_cast<float>(i % 4) * 135.0f, 420.0f + static_cast<float>(i / 4) * 21.0f}, {130, 20})
                    ->AddComponent<engine::Text>();
            // Each label gets a text of its own, from "Gold 1000" and "Gold 1037" up to "Gold
            // 4663", so no label can reuse another's rendering.
            label->SetText("Gold " + std::to_string(1000 + i * 37));
            label->SetFontSize(16);
        }
        // The hook captures this, so the scene must stay at one address while its engine runs
        // frames.
        static_cast<void>(engine.AddFrameHook(engine::FramePhase::Draw, [this, forgetsLabels] {
            const Clock::time_point start = Clock::now();
            if (forgetsLabels) {
                renderer.ForgetLabels();
            }
            renderer.Draw(engine);
            // The middle pixel is read inside the timed stretch, and DoNotOptimize keeps the
            // compiler from dropping the read.
            benchmark::DoNotOptimize(target.ColorAt(270.0f, 480.0f));
            drawing += Clock::now() - start;
        }));
        // The first frame carries one-time work, so its drawing time is thrown away.
        engine.RunFrame(1.0f / 60.0f);
        drawing = {};
    }

    engine::Engine engine;
    std::unique_ptr<engine::OffscreenTarget> picture = engine::OffscreenTarget::Make(kScreen);
    // Members initialize in the order of declaration: this reference needs picture, and renderer
    // needs this reference. Reordering them would use a member before it exists.
    engine::OffscreenTarget& target = *picture;
    engine::FrameRenderer renderer{target.Renderer()};
    Clock::duration drawing{};
};

/// Whole frames, each split into its drawing and the rest of the frame (the rules' update) in the same frames.
void RunDrawnFrames(benchmark::State& state, bool forgetsLabels) {
    DrawScene scene(forgetsLabels);
    Clock::duration frames{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        scene.engine.RunFrame(1.0f / 60.0f);
        frames += Clock::now() - start;
    }
    const auto perFrameMs = [&state](Clock::duration total) {
        return std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(state.iterations());
    };
    state.counters["draw_ms"] = perFrameMs(scene.drawing);
    // The subtraction holds because the hook runs inside RunFrame, so its time is already part of
    // frames.
    state.counters["rules_ms"] = perFrameMs(frames - scene.drawing);
}

void BM_DrawnFrame(benchmark::State& state) {
    RunDrawnFrames(state, false);
}
BENCHMARK(BM_DrawnFrame)->Unit(benchmark::kMillisecond);

// The same frame with every label laid out and rendered again, as without the label cache.
void BM_DrawnFrameRenderingEveryLabel(benchmark::State& state) {
    RunDrawnFrames(state, true);
}
BENCHMARK(BM_DrawnFrameRenderingEveryLabel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
