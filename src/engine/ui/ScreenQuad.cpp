#include "engine/ui/ScreenQuad.hpp"

namespace engine {

namespace {

/// Twice the signed area of the triangle (a, b, p): positive when p lies to the left of a -> b.
float Cross(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

Vector2 Place(const Matrix4x4& matrix, float x, float y) {
    const Vector3 placed = matrix.MultiplyPoint({x, y, 0.0f});
    return {placed.x, placed.y};
}

}  // namespace

ScreenQuad ScreenQuad::Of(const Rect& localRect, const Matrix4x4& worldMatrix) {
    return {{Place(worldMatrix, localRect.min.x, localRect.min.y), Place(worldMatrix, localRect.min.x, localRect.max.y),
             Place(worldMatrix, localRect.max.x, localRect.max.y),
             Place(worldMatrix, localRect.max.x, localRect.min.y)}};
}

bool ScreenQuad::Contains(Vector2 point) const {
    // A placed rectangle stays a convex parallelogram: the point is inside when it lies on the same side of
    // every edge as the quad's own winding (which a mirroring scale reverses).
    const float winding = Cross(corners[0], corners[1], corners[2]);
    if (winding == 0.0f) {
        return false;
    }
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const float side = Cross(corners[i], corners[(i + 1) % corners.size()], point);
        if ((winding > 0.0f && side < 0.0f) || (winding < 0.0f && side > 0.0f)) {
            return false;
        }
    }
    return true;
}

Vector2 ScreenQuad::Center() const {
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

}  // namespace engine
