/*
 * Keeps the pixel size, and the registered cameras and canvases as plain pointers in the order
 * they were added. A new size is pushed to the canvases at once, while the main camera is looked
 * up afresh on each request. The lists own nothing, so an object must be removed before it is
 * destroyed.
 */
#include "engine/camera/Display.hpp"

#include <algorithm>
#include <string>

#include "engine/camera/Camera.hpp"
#include "engine/log/Log.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine {

void Display::SetPixelSize(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Warning("Display", "refused a size of " + std::to_string(width) + " x " + std::to_string(height) +
                                    " pixels; keeping " + std::to_string(pixelWidth) + " x " +
                                    std::to_string(pixelHeight));
        return;
    }
    // Stored before the loop, so a canvas that asks for the size while fitting gets the new one.
    pixelWidth = width;
    pixelHeight = height;
    for (Canvas* canvas : canvases) {
        canvas->FitToDisplay();
    }
}

Camera* Display::MainCamera() const {
    const auto main =
        std::find_if(cameras.begin(), cameras.end(), [](const Camera* camera) { return camera->IsMain(); });
    return main == cameras.end() ? nullptr : *main;
}

void Display::AddCamera(Camera& camera) {
    cameras.push_back(&camera);
}

void Display::RemoveCamera(const Camera& camera) {
    cameras.erase(std::remove(cameras.begin(), cameras.end(), &camera), cameras.end());
}

void Display::AddCanvas(Canvas& canvas) {
    canvases.push_back(&canvas);
}

void Display::RemoveCanvas(const Canvas& canvas) {
    canvases.erase(std::remove(canvases.begin(), canvases.end(), &canvas), canvases.end());
}

}  // namespace engine
