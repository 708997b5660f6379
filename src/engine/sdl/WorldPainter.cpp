/*
 * Paints a scene's shapes, sprites and particle bursts back to front, so nearer things cover
 * farther ones by drawing order alone. Collect walks the object tree and lists what is shown with
 * its depth; Draw sorts that list and passes each item to the method for its type, which projects
 * it through the camera into screen triangles. The lists are members reused from call to call, so
 * each user clears them first. Items hold bare component pointers, so the scene must not change
 * during a draw.
 */
#include "engine/sdl/WorldPainter.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/animation/ParticleEffect.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/math/Matrix4x4.hpp"
#include "engine/render/ShapeRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/sdl/ScreenTriangles.hpp"
#include "engine/sdl/ShapeMesh.hpp"
#include "engine/sdl/SpriteCache.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine {

namespace {

/// Where the light comes from: high above, a little from the right and from the camera's usual side (-z), so that
/// the top, front and side faces of a box each get their own shade.
const Vector3 kTowardsLight = [] {
    // Scaled to length one, about (0.38, 0.76, -0.53), so that its dot product with a unit normal
    // is the cosine of the angle between them.
    const Vector3 towards{0.5f, 1.0f, -0.7f};
    return towards * (1.0f / towards.Length());
}();
/// What a face turned away from the light still shows.
constexpr float kAmbient = 0.35f;

constexpr int kBurstSparks = 8;
/// How far the sparks fly over one play and how big they start, in the effect's own units.
constexpr float kBurstReach = 0.6f;
constexpr float kSparkHalfSize = 0.08f;
constexpr Color kSparkColor{1.0f, 0.8f, 0.25f, 1.0f};

float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Depth serves for sorting and for telling front from back; the triangles themselves need only x
// and y.
Vector2 Flat(Vector3 screen) {
    return {screen.x, screen.y};
}

/// A local point's screen point and depth. The camera's projection of an affine placement is affine, so four
/// projected points (the origin and the ends of the three axes) give every other one exactly.
struct ScreenMapping {
    Vector3 origin;
    // These three are screen offsets for one local unit along each axis, not points, which is why
    // the origin is subtracted from them.
    Vector3 x;
    Vector3 y;
    Vector3 z;

    static ScreenMapping Of(const Camera& camera, const Matrix4x4& world) {
        const Vector3 origin = camera.WorldToScreenPoint(world.MultiplyPoint({0.0f, 0.0f, 0.0f}));
        return {origin, camera.WorldToScreenPoint(world.MultiplyPoint({1.0f, 0.0f, 0.0f})) - origin,
                camera.WorldToScreenPoint(world.MultiplyPoint({0.0f, 1.0f, 0.0f})) - origin,
                camera.WorldToScreenPoint(world.MultiplyPoint({0.0f, 0.0f, 1.0f})) - origin};
    }

    [[nodiscard]] Vector3 Map(Vector3 local) const { return origin + x * local.x + y * local.y + z * local.z; }
};

Vector3 Normalized(Vector3 v) {
    const float length = v.Length();
    // A zero vector comes back unchanged instead of being divided by zero.
    return length > 0.0f ? v * (1.0f / length) : v;
}

/// A local normal in the world: through the inverse transpose of the placement, so stretched shapes keep their
/// faces' true directions.
Vector3 WorldNormal(const Matrix4x4& inverseWorld, Vector3 local) {
    // Only the 3 by 3 part takes part, since a direction is not moved by a translation. For a
    // shape stretched to twice its width, the normal (1, 1, 0) becomes (0.5, 1, 0) before
    // normalising, so it leans away from the stretched axis.
    const auto& m = inverseWorld.m;
    return Normalized({m[0][0] * local.x + m[0][1] * local.y + m[0][2] * local.z,
                       m[1][0] * local.x + m[1][1] * local.y + m[1][2] * local.z,
                       m[2][0] * local.x + m[2][1] * local.y + m[2][2] * local.z});
}

Color Lit(Color color, Vector3 worldNormal) {
    // Ranges from 0.35 for a face turned away to 1 for one facing the light. An upright top face
    // has a cosine of about 0.76 and gets 0.35 + 0.65 * 0.76, about 0.84. Alpha is left as it is.
    const float light = kAmbient + (1.0f - kAmbient) * std::max(Dot(worldNormal, kTowardsLight), 0.0f);
    return {color.r * light, color.g * light, color.b * light, color.a};
}

/// Whether a triangle of a convex shape centred on `centre` faces the camera: its normal turned outwards points
/// towards smaller depths. Screen x and y and the depth are the camera's view axes scaled, which keeps both signs.
bool FacesCamera(Vector3 a, Vector3 b, Vector3 c, Vector3 centre) {
    Vector3 normal = Cross(b - a, c - a);
    // The normal is compared with the direction from the shape's centre to the triangle's middle,
    // so the result does not depend on the order in which the mesh lists the corners.
    if (Dot(normal, (a + b + c) * (1.0f / 3.0f) - centre) < 0.0f) {
        normal = normal * -1.0f;
    }
    return normal.z < 0.0f;
}

template <typename T>
const T* As(const Component* component) {
    return dynamic_cast<const T*>(component);
}

bool IsShown(const Component& component) {
    // An effect is judged by whether it plays; the enabled check below is for shapes and sprites.
    if (const auto* effect = As<ParticleEffect>(&component)) {
        return effect->IsPlaying();
    }
    return (As<ShapeRenderer>(&component) || As<SpriteRenderer>(&component)) && component.IsActiveAndEnabled();
}

}  // namespace

void WorldPainter::Draw(const Scene& scene, const Camera& camera, double time, const ScreenTriangles& triangles) {
    items.clear();
    for (const GameObject* root : scene.RootObjects()) {
        Collect(*root, camera);
    }
    // Farthest first. The sort is stable, so items of equal depth keep the tree's order and do not
    // swap from frame to frame.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
    for (const Item& item : items) {
        if (const auto* shape = As<ShapeRenderer>(item.component)) {
            DrawShape(*shape, camera, triangles);
        } else if (const auto* sprite = As<SpriteRenderer>(item.component)) {
            DrawSprite(*sprite, camera, triangles);
        } else if (const auto* effect = As<ParticleEffect>(item.component)) {
            DrawBurst(*effect, camera, time, triangles);
        }
    }
}

void WorldPainter::Collect(const GameObject& object, const Camera& camera) {
    // Both cases leave out the whole subtree. Checking the object's own flag is enough, because
    // the walk never gets below an inactive parent.
    if (!object.IsActiveSelf() || object.GetComponent<Canvas>()) {
        return;
    }
    components.clear();
    object.AppendComponents(components);
    std::optional<float> depth;
    for (const auto& component : components) {
        if (!IsShown(*component)) {
            continue;
        }
        // Worked out once, and only for objects with something to show. All components of an
        // object share the depth of its position, not of their own extents.
        if (!depth) {
            depth = camera.WorldToScreenPoint(object.GetTransform().Position()).z;
        }
        // An object whose position is behind the camera is left out whole, but its children are
        // still judged by their own depths.
        if (*depth >= 0.0f) {
            items.push_back({*depth, component.get()});
        }
    }
    // The children refill the shared component list, so this has to come after the loop over it.
    for (const GameObject* child : object.GetChildren()) {
        Collect(*child, camera);
    }
}

void WorldPainter::DrawShape(const ShapeRenderer& shape, const Camera& camera, const ScreenTriangles& triangles) {
    // The size is applied innermost, along the shape's own axes. It is not part of the object's
    // transform, so children are not stretched by it.
    const Matrix4x4 world =
        shape.GetTransform().WorldMatrix() * Matrix4x4::TRS({0.0f, 0.0f, 0.0f}, Quaternion::Identity(), shape.Size());
    const ScreenMapping mapping = ScreenMapping::Of(camera, world);
    const Matrix4x4 inverseWorld = world.InverseAffine();
    const ShapeMesh& mesh = ShapeMesh::Of(shape.Kind());
    points.clear();
    normals.clear();
    for (const ShapeMesh::Corner& corner : mesh.corners) {
        points.push_back(mapping.Map(corner.position));
        normals.push_back(WorldNormal(inverseWorld, corner.normal));
    }
    vertices.clear();
    // A flat quad has no inside, so outwards means nothing for it, and it is drawn from both
    // sides.
    const bool isFlat = shape.Kind() == ShapeKind::Quad;
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const std::array corners{static_cast<std::size_t>(mesh.triangles[i]),
                                 static_cast<std::size_t>(mesh.triangles[i + 1]),
                                 static_cast<std::size_t>(mesh.triangles[i + 2])};
        // The front faces of a convex shape do not overlap on the screen, so with the back ones
        // dropped its triangles need no sorting among themselves.
        if (!isFlat && !FacesCamera(points[corners[0]], points[corners[1]], points[corners[2]], mapping.origin)) {
            continue;
        }
        // One colour per triangle: the software renderer fills a triangle of one colour far faster than one it
        // has to blend across.
        const Color lit =
            Lit(shape.GetColor(), Normalized(normals[corners[0]] + normals[corners[1]] + normals[corners[2]]));
        for (const std::size_t corner : corners) {
            vertices.push_back(triangles.Vertex(Flat(points[corner]), lit));
        }
    }
    // The corners already stand in threes, so no indices are given.
    triangles.Draw(nullptr, vertices, {});
}

void WorldPainter::DrawSprite(const SpriteRenderer& sprite, const Camera& camera, const ScreenTriangles& triangles) {
    SDL_Texture& texture = sprites.Get(sprite.GetSprite());
    const Transform& transform = sprite.GetTransform();
    std::array<Vector2, 4> corners{};
    if (sprite.Facing() == SpriteFacing::Ground) {
        // The sprite's height runs along local z: a size of (2, 3) scales by (2, 1, 3), so the
        // corners lie at x of -1 and 1 and z of -1.5 and 1.5.
        const Matrix4x4 world = transform.WorldMatrix() * Matrix4x4::TRS({0.0f, 0.0f, 0.0f}, Quaternion::Identity(),
                                                                         {sprite.Size().x, 1.0f, sprite.Size().y});
        const ScreenMapping mapping = ScreenMapping::Of(camera, world);
        corners = {Flat(mapping.Map({-0.5f, 0.0f, -0.5f})), Flat(mapping.Map({-0.5f, 0.0f, 0.5f})),
                   Flat(mapping.Map({0.5f, 0.0f, 0.5f})), Flat(mapping.Map({0.5f, 0.0f, -0.5f}))};
    } else {
        // The other facing spans the sprite along the camera's own right and up axes, so the
        // object's rotation does not turn it; only its position and scale count.
        const Quaternion view = camera.GetTransform().Rotation();
        const Vector3 scale = transform.LossyScale();
        const Vector3 right = view.Rotate({1.0f, 0.0f, 0.0f}) * (0.5f * sprite.Size().x * scale.x);
        const Vector3 up = view.Rotate({0.0f, 1.0f, 0.0f}) * (0.5f * sprite.Size().y * scale.y);
        const Vector3 centre = transform.Position();
        // Same corner order as for the ground: lower left, upper left, upper right, lower right.
        // Keeping it the same keeps the texture the same way round.
        corners = {
            Flat(camera.WorldToScreenPoint(centre - right - up)), Flat(camera.WorldToScreenPoint(centre - right + up)),
            Flat(camera.WorldToScreenPoint(centre + right + up)), Flat(camera.WorldToScreenPoint(centre + right - up))};
    }
    triangles.Quad(corners, sprite.GetColor(), &texture);
}

void WorldPainter::DrawBurst(const ParticleEffect& effect, const Camera& camera, double time,
                             const ScreenTriangles& triangles) {
    // Keeps the division below from dividing by zero.
    const float lifetime = std::max(effect.Lifetime(), 1e-6f);
    // An effect with no start time counts as just started. With a lifetime of 2 begun at 10, the
    // time 10.5 gives 0.25.
    const float progress =
        std::clamp(static_cast<float>((time - effect.PlayedAt().value_or(time)) / lifetime), 0.0f, 1.0f);
    const Transform& transform = effect.GetTransform();
    const float scale = transform.LossyScale().x;
    const Quaternion view = camera.GetTransform().Rotation();
    const Vector3 right = view.Rotate({1.0f, 0.0f, 0.0f});
    const Vector3 up = view.Rotate({0.0f, 1.0f, 0.0f});
    // The sparks start a little way out and end at full reach, while shrinking to half their size
    // and fading out. Halfway, at scale 1, the reach is 0.6 * 0.575 = 0.345, the half size 0.08 *
    // 0.75 = 0.06 and the alpha 0.5.
    const float reach = kBurstReach * scale * (0.15f + 0.85f * progress);
    const float half = kSparkHalfSize * scale * (1.0f - 0.5f * progress);
    const Color color{kSparkColor.r, kSparkColor.g, kSparkColor.b, 1.0f - progress};
    for (int spark = 0; spark < kBurstSparks; ++spark) {
        // Evenly spread, 45 degrees apart: spark 0 flies to the camera's right and spark 2
        // straight up.
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(spark) / kBurstSparks;
        const Vector3 at = transform.Position() + (right * std::cos(angle) + up * std::sin(angle)) * reach;
        triangles.Quad({Flat(camera.WorldToScreenPoint(at - right * half - up * half)),
                        Flat(camera.WorldToScreenPoint(at - right * half + up * half)),
                        Flat(camera.WorldToScreenPoint(at + right * half + up * half)),
                        Flat(camera.WorldToScreenPoint(at + right * half - up * half))},
                       color);
    }
}

}  // namespace engine
