/*
 * Draws a frame in a fixed order, each layer over the one before: background, world, debug boxes,
 * user interface. The painters live as long as the renderer and share one sprite cache.
 */
#include "engine/sdl/FrameRenderer.hpp"

#include <SDL.h>

#include "engine/camera/Camera.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/sdl/DebugPainter.hpp"
#include "engine/sdl/ScreenTriangles.hpp"
#include "engine/sdl/SpriteCache.hpp"
#include "engine/sdl/TextCache.hpp"
#include "engine/sdl/UiPainter.hpp"
#include "engine/sdl/WorldPainter.hpp"

namespace engine {

// Member order matters: `texts`, `world` and `ui` are built from the caches declared above them,
// and destruction runs in reverse.
struct FrameRenderer::Painters {
    explicit Painters(SDL_Renderer& target) : sprites(target), texts(target, sprites) {}

    SpriteCache sprites;
    TextCache texts;
    WorldPainter world{sprites};
    DebugPainter debug;
    UiPainter ui{sprites, texts};
};

FrameRenderer::FrameRenderer(SDL_Renderer& target) : target(target), painters(std::make_unique<Painters>(target)) {
    SDL_SetRenderDrawBlendMode(&target, SDL_BLENDMODE_BLEND);
}

// Defaulted here because deleting `painters` needs the complete type.
FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::Draw(Engine& engine) {
    // The cast cuts off fractions: 0.16 * 255 is 40.8 and becomes 40.
    SDL_SetRenderDrawColor(&target, static_cast<Uint8>(kBackground.r * 255.0f),
                           static_cast<Uint8>(kBackground.g * 255.0f), static_cast<Uint8>(kBackground.b * 255.0f), 255);
    SDL_RenderClear(&target);
    const Display& display = engine.GetDisplay();
    const ScreenTriangles triangles(target, display.PixelHeight());
    if (const Camera* camera = display.MainCamera()) {
        painters->world.Draw(engine.GetScene(), *camera, engine.GetClock().Time(), triangles);
        if (engine.GetDebugShapes().IsEnabled()) {
            painters->debug.Draw(engine.GetDebugShapes(), *camera, triangles);
        }
    }
    // Outside the camera check, so the interface is drawn even when there is no world to show.
    painters->ui.Draw(display, triangles);
    painters->texts.EndFrame();
}

void FrameRenderer::ForgetLabels() {
    painters->texts.Clear();
}

}  // namespace engine
