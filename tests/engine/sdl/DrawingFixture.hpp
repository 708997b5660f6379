#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/camera/Camera.hpp"
#include "engine/loop/Engine.hpp"
#include "engine/math/Color.hpp"
#include "engine/render/ShapeRenderer.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/sdl/FrameRenderer.hpp"
#include "engine/sdl/OffscreenTarget.hpp"
#include "support/ResourceFolder.hpp"

namespace testing_support {

constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};

/// Which of red, green and blue clearly leads a drawn colour (shading keeps the lead); 'k' for dark, '?' for
/// none.
inline char HueOf(engine::Color color) {
    const float top = std::max({color.r, color.g, color.b});
    if (top < 0.2f) {
        return 'k';
    }
    const auto leads = [top](float channel, float other, float third) {
        return channel == top && channel > other + 0.2f && channel > third + 0.2f;
    };
    if (leads(color.r, color.g, color.b)) {
        return 'r';
    }
    if (leads(color.g, color.r, color.b)) {
        return 'g';
    }
    if (leads(color.b, color.r, color.g)) {
        return 'b';
    }
    return '?';
}

inline bool IsBackground(engine::Color color) {
    const engine::Color background = engine::FrameRenderer::kBackground;
    return std::abs(color.r - background.r) < 0.02f && std::abs(color.g - background.g) < 0.02f &&
           std::abs(color.b - background.b) < 0.02f;
}

/// An engine whose display is a small offscreen picture, drawn on demand, with a resource folder of its own for
/// sprites. Windows open on SDL's offscreen driver, so no display is needed.
class DrawingFixture : public testing::Test {
protected:
    static constexpr engine::PixelSize kSize{240, 320};

    DrawingFixture() { engine.GetDisplay().SetPixelSize(kSize.width, kSize.height); }

    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    void Draw() { renderer.Draw(engine); }
    [[nodiscard]] engine::Color At(engine::Vector2 screen) const { return target.ColorAt(screen.x, screen.y); }
    [[nodiscard]] engine::Color At(float x, float y) const { return target.ColorAt(x, y); }

    /// A main camera at `position`, turned by Euler degrees, showing 10 world units from bottom to top.
    engine::Camera& AddCamera(engine::Vector3 position, engine::Vector3 degrees) {
        const auto object = engine.GetScene().CreateGameObject("Camera");
        object->GetTransform().SetLocalPosition(position);
        object->GetTransform().SetLocalEulerAngles(degrees);
        return *object->AddComponent<engine::Camera>();
    }
    /// Above and in front of the ground's origin, looking down at it at 45 degrees.
    engine::Camera& AddTiltedCamera() { return AddCamera({0.0f, 10.0f, -10.0f}, {45.0f, 0.0f, 0.0f}); }

    std::shared_ptr<engine::GameObject> AddShape(engine::ShapeKind kind, engine::Vector3 position, engine::Color color,
                                                 engine::GameObject* parent = nullptr) {
        const auto object = engine.GetScene().CreateGameObject("Shape", parent);
        object->GetTransform().SetLocalPosition(position);
        const auto shape = object->AddComponent<engine::ShapeRenderer>();
        shape->SetKind(kind);
        shape->SetColor(color);
        return object;
    }

    /// Resources/Sprites/<name>.png, filled with one colour.
    void WriteSprite(const std::string& name, SDL_Color color, int width = 8, int height = 8) const {
        const std::filesystem::path file = engine::Resources::Root() / "Sprites" / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
        ASSERT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
    }

    support::ResourceFolder resources;
    engine::Engine engine;
    std::unique_ptr<engine::OffscreenTarget> picture = engine::OffscreenTarget::Make(kSize);
    engine::OffscreenTarget& target = *picture;
    engine::FrameRenderer renderer{target.Renderer()};
};

}  // namespace testing_support
