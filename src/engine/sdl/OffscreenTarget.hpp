#pragma once

#include <filesystem>
#include <string>

#include "engine/math/Color.hpp"
#include "engine/sdl/PixelSize.hpp"
#include "engine/sdl/SdlHandles.hpp"

namespace engine {

/// A picture drawn without any display: pixels in memory with SDL's software renderer on them. Screenshots and
/// pixel tests draw here; the same frame gives the same pixels on every run.
class OffscreenTarget {
public:
    /// Warning: both sides are at least 1.
    explicit OffscreenTarget(PixelSize size);

    [[nodiscard]] SDL_Renderer& Renderer() const { return *renderer; }
    [[nodiscard]] PixelSize Size() const { return size; }
    /// The colour of the pixel at a screen point (origin at the lower left corner, y going up, as the engine counts
    /// screen pixels); a point outside the picture reads as transparent black.
    [[nodiscard]] Color ColorAt(float x, float y) const;
    /// Writes the picture as a PNG file: empty when it is written, otherwise why not.
    [[nodiscard]] std::string WritePng(const std::filesystem::path& file) const;

private:
    PixelSize size;
    SurfaceHandle surface;
    RendererHandle renderer;
};

}  // namespace engine
