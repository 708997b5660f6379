/*
 * Draws into a surface in memory and reads the result back from it. ColorAt and WritePng both
 * flush the renderer before they touch the surface, so they see everything drawn up to the call.
 */
#include "engine/sdl/OffscreenTarget.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {

std::unique_ptr<OffscreenTarget> OffscreenTarget::Make(PixelSize size) {
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererHandle renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
    if (!renderer) {
        return nullptr;
    }
    // The surface must outlive the renderer that draws into it; the order of the members sees to
    // that.
    return std::unique_ptr<OffscreenTarget>(new OffscreenTarget(size, std::move(surface), std::move(renderer)));
}

Color OffscreenTarget::ColorAt(float x, float y) const {
    // The renderer queues its drawing until told to finish it.
    SDL_RenderFlush(renderer.get());
    const int column = static_cast<int>(std::floor(x));
    // Row 0 is the top one: in a picture 100 high, y = 0.5 reads row 99. Rounding down turns -0.5
    // into -1, which the check below refuses; a plain cast would give 0.
    const int row = size.height - 1 - static_cast<int>(std::floor(y));
    if (column < 0 || column >= size.width || row < 0 || row >= size.height) {
        return {0.0f, 0.0f, 0.0f, 0.0f};
    }
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    std::uint32_t pixel = 0;
    // The pitch is in bytes and may be more than four times the width.
    std::memcpy(&pixel, pixels + row * surface->pitch + column * 4, sizeof pixel);
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
    SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

std::string OffscreenTarget::WritePng(const std::filesystem::path& file) const {
    SDL_RenderFlush(renderer.get());
    return IMG_SavePNG(surface.get(), file.c_str()) == 0 ? std::string() : std::string(IMG_GetError());
}

}  // namespace engine
