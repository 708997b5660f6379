#pragma once

#include <vector>

namespace engine {

class Camera;
class Canvas;

/// The surface the game is shown on: its size in pixels, the cameras that show the world on it and the canvases
/// drawn over it. One per engine; the window sets the size, a headless run keeps the portrait phone screen it
/// starts with.
class Display {
public:
    static constexpr int kDefaultPixelWidth = 1080;
    static constexpr int kDefaultPixelHeight = 1920;

    Display() = default;
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // --- Size ---
    [[nodiscard]] int PixelWidth() const { return pixelWidth; }
    [[nodiscard]] int PixelHeight() const { return pixelHeight; }
    /// Fits every top-level canvas to the new size. A width or height below 1 is refused with a warning.
    void SetPixelSize(int width, int height);

    // --- Cameras ---
    /// The first camera enabled (of those enabled now) that may be main; nullptr without one.
    [[nodiscard]] Camera* MainCamera() const;

    // --- Canvases ---
    /// The enabled canvases, in the order they were enabled.
    [[nodiscard]] const std::vector<Canvas*>& Canvases() const { return canvases; }

private:
    friend class Camera;
    friend class Canvas;

    void AddCamera(Camera& camera);
    void RemoveCamera(const Camera& camera);
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(const Canvas& canvas);

    int pixelWidth = kDefaultPixelWidth;
    int pixelHeight = kDefaultPixelHeight;
    std::vector<Camera*> cameras;
    std::vector<Canvas*> canvases;
};

}  // namespace engine
