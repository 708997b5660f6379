#include "engine/sdl/ScreenTriangles.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

constexpr std::array<int, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

}  // namespace

SDL_Vertex ScreenTriangles::Vertex(Vector2 screen, Color color, Vector2 uv) const {
    return {{screen.x, static_cast<float>(pixelHeight) - screen.y},
            {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)},
            {uv.x, uv.y}};
}

void ScreenTriangles::Quad(const std::array<Vector2, 4>& corners, Color color, SDL_Texture* texture) const {
    const std::array vertices{Vertex(corners[0], color, {0.0f, 1.0f}), Vertex(corners[1], color, {0.0f, 0.0f}),
                              Vertex(corners[2], color, {1.0f, 0.0f}), Vertex(corners[3], color, {1.0f, 1.0f})};
    Draw(texture, vertices, kQuadIndices);
}

void ScreenTriangles::Draw(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                           std::span<const int> indices) const {
    if (vertices.empty() || indices.empty()) {
        return;
    }
    SDL_RenderGeometry(&renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

bool ScreenTriangles::ClipTo(Vector2 min, Vector2 max) const {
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
