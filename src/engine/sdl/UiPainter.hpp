#pragma once

#include <SDL.h>

#include <vector>

#include "engine/math/Color.hpp"
#include "engine/math/Matrix4x4.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/ui/CanvasDrawOrder.hpp"

namespace engine {

class Display;
class GameObject;
class Image;
class ScreenTriangles;
class SpriteCache;
class Text;
class TextCache;
struct ScreenQuad;

/// Draws the user interface over the world: the display's top-level canvases in `CanvasDrawOrder` (the order hit
/// tests walk backwards), and in each canvas an object before its children and after its earlier siblings.
/// Inactive objects and disabled graphics are left out. A graphic is drawn in its tinted colour (a button's tint
/// included) times the alpha of every enabled canvas group above it; a group at alpha 0 hides its subtree.
/// Rectangles come from the rect transforms' own placement (`ScreenQuad::Of`), the one hit tests use.
class UiPainter {
public:
    UiPainter(SpriteCache& sprites, TextCache& texts) : sprites(sprites), texts(texts) {}

    void Draw(const Display& display, const ScreenTriangles& triangles);

private:
    void DrawTree(const GameObject& object, const Matrix4x4& parentWorld, Vector2 parentSize, float alpha,
                  const ScreenTriangles& triangles);
    /// The image's fill of its rectangle: horizontal from the left, vertical from the bottom, radial clockwise
    /// from the top.
    void DrawImage(const Image& image, const ScreenQuad& quad, float alpha, const ScreenTriangles& triangles);
    /// The part [0, filled.x] x [0, filled.y] of the quad, its texture shifted by `offset` and wrapping round: one
    /// cell for each side of a wrap.
    void AddScrolledCells(const ScreenQuad& quad, Color color, Vector2 filled, Vector2 offset,
                          const ScreenTriangles& triangles);
    /// A fan from the centre, clockwise from twelve o'clock through `fill` of a turn.
    void AddRadialFan(const ScreenQuad& quad, Color color, float fill, const ScreenTriangles& triangles);
    /// The label's lines, aligned in the rectangle's upright bounds and cut at them; `scale` is screen pixels per
    /// canvas unit.
    void DrawText(const Text& text, const ScreenQuad& quad, float scale, float alpha, const ScreenTriangles& triangles);

    SpriteCache& sprites;
    TextCache& texts;
    CanvasDrawOrder drawOrder;
    // Reused from image to image.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace engine
