/*
 * Builds the corner and triangle lists of four unit shapes and hands them out by kind. Box and
 * quad are put together from flat faces by AddFace, the cylinder from a wall and two fans, and the
 * sphere from a grid of rings and steps. Indices are positions in the mesh's own corner list, so
 * each helper notes where its corners begin before it adds them.
 */
#include "engine/sdl/ShapeMesh.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr int kRoundSegments = 12;
// Six bands between the poles need seven rows of corners.
constexpr int kSphereRings = 6;

// The angle of a step around a full turn: step 3 of 12 gives a quarter turn.
float AngleOf(int step, int steps) {
    return 2.0f * std::numbers::pi_v<float> * static_cast<float>(step) / static_cast<float>(steps);
}

Vector3 Normalized(Vector3 v) {
    const float length = v.Length();
    // A zero vector comes back as it is, since it has no direction and its length cannot be
    // divided by.
    return length > 0.0f ? v * (1.0f / length) : v;
}

/// Four corners in order around a face, as two triangles.
void AddFace(ShapeMesh& mesh, const std::array<Vector3, 4>& positions, Vector3 normal) {
    // Each face gets corners of its own, because a corner shared with a neighbour could hold only
    // one of the two normals. On a mesh that already has 4 corners, the triangles are 4, 5, 6 and
    // 4, 6, 7.
    const auto first = static_cast<int>(mesh.corners.size());
    for (const Vector3& position : positions) {
        mesh.corners.push_back({position, normal});
    }
    mesh.triangles.insert(mesh.triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

ShapeMesh MakeBox() {
    ShapeMesh mesh;
    constexpr float h = 0.5f;
    // On each face the corners run so that the cross product of second minus first and third minus
    // first points along the normal.
    AddFace(mesh, {{{h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}}}, {1, 0, 0});
    AddFace(mesh, {{{-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}}}, {-1, 0, 0});
    AddFace(mesh, {{{-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}}}, {0, 1, 0});
    AddFace(mesh, {{{-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}}}, {0, -1, 0});
    AddFace(mesh, {{{h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}}}, {0, 0, 1});
    AddFace(mesh, {{{-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}}}, {0, 0, -1});
    return mesh;
}

/// A disc at height y facing along `normal`, as a fan about its centre.
void AddCylinderEnd(ShapeMesh& mesh, float y, Vector3 normal) {
    const auto centre = static_cast<int>(mesh.corners.size());
    mesh.corners.push_back({{0.0f, y, 0.0f}, normal});
    for (int step = 0; step < kRoundSegments; ++step) {
        const float angle = AngleOf(step, kRoundSegments);
        mesh.corners.push_back({{0.5f * std::cos(angle), y, 0.5f * std::sin(angle)}, normal});
    }
    for (int step = 0; step < kRoundSegments; ++step) {
        // The centre comes first, so rim corner `step` sits at centre + 1 + step; the remainder
        // joins the last rim corner to the first.
        mesh.triangles.insert(mesh.triangles.end(),
                              {centre, centre + 1 + step, centre + 1 + (step + 1) % kRoundSegments});
    }
}

ShapeMesh MakeCylinder() {
    ShapeMesh mesh;
    for (int step = 0; step < kRoundSegments; ++step) {
        const float angle = AngleOf(step, kRoundSegments);
        const Vector3 around{std::cos(angle), 0.0f, std::sin(angle)};
        mesh.corners.push_back({{0.5f * around.x, -0.5f, 0.5f * around.z}, around});
        mesh.corners.push_back({{0.5f * around.x, 0.5f, 0.5f * around.z}, around});
    }
    for (int step = 0; step < kRoundSegments; ++step) {
        const int bottom = 2 * step;
        // Bottom corners have even indices and the top ones above them odd. Step 11 wraps to
        // bottom 0, which closes the wall.
        const int nextBottom = 2 * ((step + 1) % kRoundSegments);
        mesh.triangles.insert(mesh.triangles.end(),
                              {bottom, bottom + 1, nextBottom + 1, bottom, nextBottom + 1, nextBottom});
    }
    // The ends add their own rim corners: those of the wall have normals pointing sideways.
    AddCylinderEnd(mesh, 0.5f, {0, 1, 0});
    AddCylinderEnd(mesh, -0.5f, {0, -1, 0});
    return mesh;
}

ShapeMesh MakeSphere() {
    ShapeMesh mesh;
    for (int ring = 0; ring <= kSphereRings; ++ring) {
        const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / kSphereRings;
        // The last step repeats the place of the first, so a row has 13 corners and the triangles
        // below need no wrapping.
        for (int step = 0; step <= kRoundSegments; ++step) {
            const float angle = AngleOf(step, kRoundSegments);
            const Vector3 normal{std::sin(polar) * std::cos(angle), std::cos(polar), std::sin(polar) * std::sin(angle)};
            mesh.corners.push_back({normal * 0.5f, Normalized(normal)});
        }
    }
    constexpr int kRow = kRoundSegments + 1;
    for (int ring = 0; ring < kSphereRings; ++ring) {
        for (int step = 0; step < kRoundSegments; ++step) {
            // Ring 1, step 2 is corner 15, with triangles 15, 16, 29 and 15, 29, 28. At the poles
            // a whole row falls on one point, so one triangle of each pair there has practically
            // no area.
            const int corner = ring * kRow + step;
            mesh.triangles.insert(mesh.triangles.end(),
                                  {corner, corner + 1, corner + kRow + 1, corner, corner + kRow + 1, corner + kRow});
        }
    }
    return mesh;
}

ShapeMesh MakeQuad() {
    ShapeMesh mesh;
    AddFace(mesh, {{{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}}}, {0, 1, 0});
    return mesh;
}

}  // namespace

const ShapeMesh& ShapeMesh::Of(ShapeKind kind) {
    // The kind's value is used as the index without a check, so this order must match the values
    // of ShapeKind, and a new kind needs its mesh added here.
    static const std::array<ShapeMesh, 4> meshes{MakeBox(), MakeCylinder(), MakeSphere(), MakeQuad()};
    return meshes[static_cast<std::size_t>(kind)];
}

}  // namespace engine
