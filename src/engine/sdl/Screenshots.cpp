/*
 * Redraws wanted frames into an offscreen target and saves them as PNG files. The constructor
 * hooks into the engine's drawing phase and its quitting; OnDraw takes the frames that are
 * planned, and OnQuit reports those the run never reached and takes the last picture if it is
 * still missing. Both go through Take, which stops working after the first failure.
 */
#include "engine/sdl/Screenshots.hpp"

#include <SDL.h>

#include <string>
#include <utility>

#include "engine/log/Log.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/sdl/FrameRenderer.hpp"
#include "engine/sdl/OffscreenTarget.hpp"

namespace engine {

Screenshots::Screenshots(Engine& engine, ScreenshotPlan plan) : engine(engine), plan(std::move(plan)) {
    drawHook = engine.AddFrameHook(FramePhase::Draw, [this] { OnDraw(); });
    quitListener = engine.AddQuitListener([this] { OnQuit(); });
}

Screenshots::~Screenshots() {
    // Both callbacks hold `this`, so they must be gone before the object is; the engine has to
    // outlive it.
    engine.RemoveListener(drawHook);
    engine.RemoveListener(quitListener);
}

std::filesystem::path Screenshots::FileOfFrame(const std::filesystem::path& file, std::int64_t frame) {
    std::filesystem::path numbered = file;
    // Only the last extension moves behind the number, so "a.b.png" and frame 3 give "a.b-3.png";
    // the folder stays.
    numbered.replace_filename(file.stem().string() + "-" + std::to_string(frame) + file.extension().string());
    return numbered;
}

void Screenshots::OnDraw() {
    const std::int64_t frame = engine.GetClock().FrameCount();
    // A frame that is both listed and the last one is written twice, under its numbered name and
    // under the plain one.
    if (plan.frames.contains(frame)) {
        Take(FileOfFrame(plan.file, frame));
    }
    if (plan.lastFrame == frame) {
        Take(plan.file);
        hasTakenLast = true;
    }
}

void Screenshots::OnQuit() {
    const std::int64_t ran = engine.GetClock().FrameCount();
    for (const std::int64_t frame : plan.frames) {
        // A run that ended at frame 50 with 10 and 80 planned warns of 80 alone.
        if (frame > ran) {
            Log::Warning("Screenshot", "no " + FileOfFrame(plan.file, frame).string() + ": the run ended at frame " +
                                           std::to_string(ran) + ", before frame " + std::to_string(frame));
        }
    }
    if (!hasTakenLast) {
        Take(plan.file);
        hasTakenLast = true;
    }
}

void Screenshots::Take(const std::filesystem::path& file) {
    if (!allWritten) {
        return;
    }
    const Display& display = engine.GetDisplay();
    const PixelSize size{display.PixelWidth(), display.PixelHeight()};
    if (!target || !(target->Size() == size)) {
        // The frame renderer draws through the old target's SDL renderer, so it goes before that
        // target is replaced. If no new target can be made, Fail keeps later calls from getting
        // this far without one.
        renderer.reset();
        target = OffscreenTarget::Make(size);
        if (!target) {
            Fail("cannot draw " + file.string() + " at " + std::to_string(size.width) + " x " +
                 std::to_string(size.height) + " pixels: " + SDL_GetError());
            return;
        }
        renderer = std::make_unique<FrameRenderer>(target->Renderer());
    }
    renderer->Draw(engine);
    if (const std::string failure = target->WritePng(file); !failure.empty()) {
        Fail("cannot write " + file.string() + ": " + failure);
    }
}

void Screenshots::Fail(const std::string& why) {
    allWritten = false;
    Log::Error("Screenshot", why + "; taking no more screenshots");
}

}  // namespace engine
