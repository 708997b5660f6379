#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/math/Vector3.hpp"

namespace engine {

class Camera;
class Component;
class GameObject;
class ParticleEffect;
class Scene;
class ScreenTriangles;
class ShapeRenderer;
class SpriteCache;
class SpriteRenderer;

/// Draws the world through a camera: the shapes, sprites and playing particle effects of the active objects
/// outside the user interface (objects below a canvas are its business), back to front by their distance from the
/// camera, so nearer things cover farther ones; things behind the camera are left out. A shape shows only the
/// triangles that face the camera, each in one shade of the fixed light. Every point goes through
/// the camera's own projection, the one picking uses, so what is drawn is where the pointer finds it.
class WorldPainter {
public:
    explicit WorldPainter(SpriteCache& sprites) : sprites(sprites) {}

    /// `time` is the clock's scaled time, which particle effects count their play in.
    void Draw(const Scene& scene, const Camera& camera, double time, const ScreenTriangles& triangles);

private:
    struct Item {
        float depth = 0.0f;
        const Component* component = nullptr;
    };

    void Collect(const GameObject& object, const Camera& camera);
    void DrawShape(const ShapeRenderer& shape, const Camera& camera, const ScreenTriangles& triangles);
    void DrawSprite(const SpriteRenderer& sprite, const Camera& camera, const ScreenTriangles& triangles);
    void DrawBurst(const ParticleEffect& effect, const Camera& camera, double time, const ScreenTriangles& triangles);

    SpriteCache& sprites;
    // Reused from frame to frame.
    std::vector<Item> items;
    std::vector<std::shared_ptr<Component>> components;
    std::vector<Vector3> points;
    std::vector<Vector3> normals;
    std::vector<SDL_Vertex> vertices;
};

}  // namespace engine
