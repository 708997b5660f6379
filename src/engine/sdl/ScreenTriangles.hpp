#pragma once

#include <SDL.h>

#include <array>
#include <span>

#include "engine/math/Color.hpp"
#include "engine/math/Vector2.hpp"

namespace engine {

/// Triangles drawn in screen pixels (origin at the lower left corner, y going up), turned into SDL's rows (y going
/// down) on the way: the one place where the engine's screen points meet SDL's. Colours multiply the texture,
/// alpha included, and blend over what is drawn already.
class ScreenTriangles {
public:
    ScreenTriangles(SDL_Renderer& renderer, int pixelHeight) : renderer(renderer), pixelHeight(pixelHeight) {}

    /// Each channel from 0 to 1 as SDL's 0 to 255.
    [[nodiscard]] static SDL_Color ColorOf(Color color);

    [[nodiscard]] SDL_Vertex Vertex(Vector2 screen, Color color, Vector2 uv = {}) const;
    /// A parallelogram by its corners: lower left, upper left, upper right, lower right (as `ScreenQuad` gives
    /// them), showing the whole texture upright when there is one.
    void Quad(const std::array<Vector2, 4>& corners, Color color, SDL_Texture* texture = nullptr) const;
    /// The upright screen rectangle from `min` to `max` in one colour.
    void FillRect(Vector2 min, Vector2 max, Color color) const;
    /// Without indices, each three vertices in turn make a triangle.
    void Draw(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices) const;
    /// The whole texture upright from `lowerLeft`, `size` pixels across and up: the renderer's fast way for what is
    /// neither turned nor filled only in part.
    void Blit(SDL_Texture& texture, Vector2 lowerLeft, Vector2 size, Color color) const;
    /// Keeps what is drawn until `ClearClip` to the whole pixels inside the screen rectangle from `min` to `max`;
    /// false, and no change, when no whole pixel lies inside.
    [[nodiscard]] bool ClipTo(Vector2 min, Vector2 max) const;
    void ClearClip() const;

private:
    SDL_Renderer& renderer;
    int pixelHeight;
};

}  // namespace engine
