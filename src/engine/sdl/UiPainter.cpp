#include "engine/sdl/UiPainter.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/camera/Display.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/sdl/ScreenTriangles.hpp"
#include "engine/sdl/SpriteCache.hpp"
#include "engine/sdl/TextCache.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScreenQuad.hpp"
#include "engine/ui/Text.hpp"

namespace engine {

namespace {

/// The turns (clockwise from twelve o'clock) of a square's corners, where a radial fill's edge changes side.
constexpr std::array kCornerTurns{0.125f, 0.375f, 0.625f, 0.875f};

Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}

Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}

Vector2 operator*(Vector2 a, float s) {
    return {a.x * s, a.y * s};
}

/// A point of the quad by its fractions across (u, from the left) and up (v, from the bottom).
Vector2 PointOf(const ScreenQuad& quad, float u, float v) {
    const auto& c = quad.corners;
    return c[0] + (c[3] - c[0]) * u + (c[1] - c[0]) * v;
}

/// Where a ray from the centre of the unit square, `turn` of a full turn clockwise from straight up, leaves it.
Vector2 RadialEdge(float turn) {
    const float angle = 2.0f * std::numbers::pi_v<float> * turn;
    const float dx = std::sin(angle);
    const float dy = std::cos(angle);
    const float reach = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return {0.5f + dx * reach, 0.5f + dy * reach};
}

/// Neither turned nor sheared: the renderer's rectangle fill can draw it.
bool IsUpright(const ScreenQuad& quad) {
    const auto& c = quad.corners;
    return c[0].x == c[1].x && c[0].y == c[3].y && c[0].x < c[3].x && c[0].y < c[1].y;
}

Color Faded(Color color, float alpha) {
    return {color.r, color.g, color.b, color.a * alpha};
}

/// The share of the spare room that goes before a line (across) or the block of lines (down), by the alignment's
/// column or row: none, half or all of it.
float AlignedOffset(int columnOrRow, float spare) {
    return spare * 0.5f * static_cast<float>(columnOrRow);
}

/// The offset's part within one texture repeat, from 0 up to (not including) 1.
float WrappedOffset(float offset) {
    const float part = offset - std::floor(offset);
    return part < 1.0f ? part : 0.0f;
}

/// The spans of [0, filled] (as fractions of the quad) on either side of where the shifted texture wraps round:
/// the texture coordinate is the fraction plus the offset, taken within one repeat. A span may be empty.
std::array<Vector2, 2> WrappedSpans(float filled, float offset) {
    const float wrapAt = std::min(filled, 1.0f - WrappedOffset(offset));
    return {Vector2{0.0f, wrapAt}, Vector2{wrapAt, filled}};
}

/// What to add to a fraction in the span starting at `from` for its texture coordinate: the offset, less the one
/// repeat it has passed once past the wrap.
float TextureShiftAt(float from, float offset) {
    const float part = WrappedOffset(offset);
    return from + part >= 1.0f ? part - 1.0f : part;
}

}  // namespace

void UiPainter::Draw(const Display& display, const ScreenTriangles& triangles) {
    for (const Canvas* canvas : drawOrder.Sort(display)) {
        const GameObject& object = canvas->GetGameObject();
        const GameObject* parent = object.GetParent();
        const Matrix4x4 parentWorld = parent ? parent->GetTransform().WorldMatrix() : Matrix4x4::Identity();
        DrawTree(object, parentWorld, {}, 1.0f, triangles);
    }
}

void UiPainter::DrawTree(const GameObject& object, const Matrix4x4& parentWorld, Vector2 parentSize, float alpha,
                         const ScreenTriangles& triangles) {
    if (!object.IsActiveSelf()) {
        return;
    }
    if (const auto group = object.GetComponent<CanvasGroup>(); group && group->IsActiveAndEnabled()) {
        alpha *= group->Alpha();
    }
    if (alpha <= 0.0f) {
        return;
    }
    const Matrix4x4 world = parentWorld * object.GetTransform().LocalMatrix();
    const auto rect = object.GetComponent<RectTransform>();
    const Rect local = rect ? rect->LocalRectWithin(parentSize) : Rect{};
    if (rect) {
        const ScreenQuad quad = ScreenQuad::Of(local, world);
        if (const auto image = object.GetComponent<Image>(); image && image->IsActiveAndEnabled()) {
            DrawImage(*image, quad, alpha, triangles);
        }
        if (const auto text = object.GetComponent<Text>(); text && text->IsActiveAndEnabled()) {
            const float scale = world.MultiplyVector({1.0f, 0.0f, 0.0f}).Length();
            DrawText(*text, quad, scale, alpha, triangles);
        }
    }
    for (const GameObject* child : object.GetChildren()) {
        DrawTree(*child, world, local.Size(), alpha, triangles);
    }
}

void UiPainter::DrawImage(const Image& image, const ScreenQuad& quad, float alpha, const ScreenTriangles& triangles) {
    const Color color = Faded(image.TintedColor(), alpha);
    const float fill = image.FillAmount();
    if (color.a <= 0.0f || fill <= 0.0f) {
        return;
    }
    const bool isPlain = image.GetSprite().empty() && image.FillMethod() != ImageFillMethod::Radial;
    if (isPlain && IsUpright(quad)) {
        const bool isAcross = image.FillMethod() == ImageFillMethod::Horizontal;
        triangles.FillRect(quad.corners[0], PointOf(quad, isAcross ? fill : 1.0f, isAcross ? 1.0f : fill), color);
        return;
    }
    vertices.clear();
    indices.clear();
    switch (image.FillMethod()) {
        case ImageFillMethod::Horizontal:
            AddScrolledCells(quad, color, {fill, 1.0f}, image.MainTextureOffset(), triangles);
            break;
        case ImageFillMethod::Vertical:
            AddScrolledCells(quad, color, {1.0f, fill}, image.MainTextureOffset(), triangles);
            break;
        case ImageFillMethod::Radial:
            AddRadialFan(quad, color, fill, triangles);
            break;
    }
    SDL_Texture* texture = image.GetSprite().empty() ? nullptr : &sprites.Get(image.GetSprite());
    triangles.Draw(texture, vertices, indices);
}

void UiPainter::AddScrolledCells(const ScreenQuad& quad, Color color, Vector2 filled, Vector2 offset,
                                 const ScreenTriangles& triangles) {
    const std::array<Vector2, 2> across = WrappedSpans(filled.x, offset.x);
    const std::array<Vector2, 2> up = WrappedSpans(filled.y, offset.y);
    for (const Vector2 columns : across) {
        for (const Vector2 rows : up) {
            if (columns.x >= columns.y || rows.x >= rows.y) {
                continue;
            }
            const float shiftU = TextureShiftAt(columns.x, offset.x);
            const float shiftV = TextureShiftAt(rows.x, offset.y);
            const auto first = static_cast<int>(vertices.size());
            for (const Vector2 corner : {Vector2{columns.x, rows.x}, Vector2{columns.x, rows.y},
                                         Vector2{columns.y, rows.y}, Vector2{columns.y, rows.x}}) {
                // The renderer's texture rows run down where the quad's fractions run up.
                const Vector2 uv{corner.x + shiftU, 1.0f - (corner.y + shiftV)};
                vertices.push_back(triangles.Vertex(PointOf(quad, corner.x, corner.y), color, uv));
            }
            indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    }
}

void UiPainter::AddRadialFan(const ScreenQuad& quad, Color color, float fill, const ScreenTriangles& triangles) {
    const auto add = [&](Vector2 point) {
        vertices.push_back(triangles.Vertex(PointOf(quad, point.x, point.y), color, {point.x, 1.0f - point.y}));
    };
    add({0.5f, 0.5f});
    add(RadialEdge(0.0f));
    for (const float corner : kCornerTurns) {
        if (corner < fill) {
            add(RadialEdge(corner));
        }
    }
    add(RadialEdge(fill));
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
}

void UiPainter::DrawText(const Text& text, const ScreenQuad& quad, float scale, float alpha,
                         const ScreenTriangles& triangles) {
    const Color color = Faded(text.TintedColor(), alpha);
    if (color.a <= 0.0f) {
        return;
    }
    Vector2 min = quad.corners[0];
    Vector2 max = quad.corners[0];
    for (const Vector2& corner : quad.corners) {
        min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
        max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
    }
    const Vector2 box = max - min;
    const auto pixelSize = static_cast<int>(std::lround(static_cast<float>(text.FontSize()) * scale));
    if (!triangles.ClipTo(min, max)) {
        return;
    }
    const TextCache::Layout* layout =
        texts.Get(text.GetText(), pixelSize, text.IsWrapping() ? std::optional<float>(box.x) : std::nullopt, color);
    if (!layout) {
        triangles.ClearClip();
        return;
    }
    const float blockHeight = layout->lineHeight * static_cast<float>(layout->lines.size());
    const auto alignment = static_cast<int>(text.Alignment());
    float lineTop = std::round(max.y - AlignedOffset(alignment / 3, box.y - blockHeight));
    // The words are rendered in the label's colour already; only its opacity is left to apply.
    const Color opacity = Faded(Color::White(), color.a);
    for (const TextCache::Line& line : layout->lines) {
        const float left = std::round(min.x + AlignedOffset(alignment % 3, box.x - line.width));
        for (const TextCache::Piece& piece : line.pieces) {
            triangles.Blit(*piece.texture, {left + piece.x, lineTop - piece.height}, {piece.width, piece.height},
                           opacity);
        }
        lineTop -= layout->lineHeight;
    }
    triangles.ClearClip();
}

}  // namespace engine
