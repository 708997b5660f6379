#pragma once

#include <memory>

#include "engine/math/Color.hpp"

struct SDL_Renderer;

namespace engine {

class Engine;

/// Draws a frame of what an engine's scene holds onto one SDL renderer (a window's or an offscreen picture's):
/// the background, the world through the display's main camera (none: no world), then the user interface over it.
/// It reads the scene's plain state only and changes nothing in it. Pictures and laid-out labels are kept for the
/// next frames; they belong to this renderer, so each target has its own frame renderer.
/// Warning: the target's pixels are the display's size, and the target outlives this.
class FrameRenderer {
public:
    static constexpr Color kBackground{0.11f, 0.13f, 0.16f, 1.0f};

    explicit FrameRenderer(SDL_Renderer& target);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    void Draw(Engine& engine);
    /// Forgets every laid-out label, as if none had been drawn before (benchmarks compare the two).
    void ForgetLabels();

private:
    struct Painters;

    SDL_Renderer& target;
    std::unique_ptr<Painters> painters;
};

}  // namespace engine
