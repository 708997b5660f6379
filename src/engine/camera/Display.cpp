#include "engine/camera/Display.hpp"

#include <algorithm>
#include <string>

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
    pixelWidth = width;
    pixelHeight = height;
    for (Canvas* canvas : canvases) {
        canvas->FitToDisplay();
    }
}

void Display::AddCanvas(Canvas& canvas) {
    canvases.push_back(&canvas);
}

void Display::RemoveCanvas(const Canvas& canvas) {
    canvases.erase(std::remove(canvases.begin(), canvases.end(), &canvas), canvases.end());
}

}  // namespace engine
