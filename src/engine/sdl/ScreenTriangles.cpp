/*
 * Hands coloured and textured shapes to SDL's renderer, flipping y against the target's height on
 * the way. Quad builds its corners with Vertex and passes them to Draw, while FillRect and Blit
 * take SDL's rectangle calls instead. ClipTo and ClearClip change state of the renderer itself, so
 * a clip also holds for whatever else draws through that renderer.
 */
#include "engine/sdl/ScreenTriangles.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Clamps before scaling because a value outside 0 to 255 does not fit a Uint8; 0.5 gives 127.5,
// which rounds to 128.
Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array<int, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

}  // namespace

SDL_Color ScreenTriangles::ColorOf(Color color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

SDL_Vertex ScreenTriangles::Vertex(Vector2 screen, Color color, Vector2 uv) const {
    return {{screen.x, static_cast<float>(pixelHeight) - screen.y}, ColorOf(color), {uv.x, uv.y}};
}

void ScreenTriangles::Quad(const std::array<Vector2, 4>& corners, Color color, SDL_Texture* texture) const {
    // Texture rows run downward, so the lower corners take v = 1 and the upper ones v = 0.
    const std::array vertices{Vertex(corners[0], color, {0.0f, 1.0f}), Vertex(corners[1], color, {0.0f, 0.0f}),
                              Vertex(corners[2], color, {1.0f, 0.0f}), Vertex(corners[3], color, {1.0f, 1.0f})};
    Draw(texture, vertices, kQuadIndices);
}

void ScreenTriangles::Draw(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                           std::span<const int> indices) const {
    if (vertices.empty()) {
        return;
    }
    // The software renderer blends a triangle through a picture of its own; an opaque one it fills in place.
    const bool isOpaque = std::all_of(vertices.begin(), vertices.end(),
                                      [](const SDL_Vertex& vertex) { return vertex.color.a == SDL_ALPHA_OPAQUE; });
    // SDL uses this mode only for triangles without a texture; textured ones blend by the
    // texture's own mode.
    SDL_SetRenderDrawBlendMode(&renderer, isOpaque && !texture ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(&renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

void ScreenTriangles::FillRect(Vector2 min, Vector2 max, Color color) const {
    const SDL_Color channels = ColorOf(color);
    SDL_SetRenderDrawBlendMode(&renderer, channels.a == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&renderer, channels.r, channels.g, channels.b, channels.a);
    // SDL places a rectangle by its top edge, which is max.y here: on a height of 960, y from 100
    // to 300 becomes a top of 660 and a height of 200.
    const SDL_FRect rect{min.x, static_cast<float>(pixelHeight) - max.y, max.x - min.x, max.y - min.y};
    SDL_RenderFillRectF(&renderer, &rect);
}

void ScreenTriangles::Blit(SDL_Texture& texture, Vector2 lowerLeft, Vector2 size, Color color) const {
    const SDL_Color channels = ColorOf(color);
    // The colour and alpha stay on the texture after the call, so both are set each time, white
    // included.
    SDL_SetTextureColorMod(&texture, channels.r, channels.g, channels.b);
    SDL_SetTextureAlphaMod(&texture, channels.a);
    const SDL_FRect place{lowerLeft.x, static_cast<float>(pixelHeight) - lowerLeft.y - size.y, size.x, size.y};
    SDL_RenderCopyF(&renderer, &texture, nullptr, &place);
}

bool ScreenTriangles::ClipTo(Vector2 min, Vector2 max) const {
    // The edges round inward: x from 10.2 to 20.8 gives left 11 and right 20, which keeps columns
    // 11 to 19. From 10.2 to 10.9 gives left 11 and right 10, so there is nothing to clip to.
    const int left = static_cast<int>(std::ceil(min.x));
    const int right = static_cast<int>(std::floor(max.x));
    const int top = static_cast<int>(std::ceil(static_cast<float>(pixelHeight) - max.y));
    const int bottom = static_cast<int>(std::floor(static_cast<float>(pixelHeight) - min.y));
    if (right <= left || bottom <= top) {
        return false;
    }
    const SDL_Rect inside{left, top, right - left, bottom - top};
    SDL_RenderSetClipRect(&renderer, &inside);
    return true;
}

void ScreenTriangles::ClearClip() const {
    SDL_RenderSetClipRect(&renderer, nullptr);
}

}  // namespace engine
