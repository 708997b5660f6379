#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "engine/math/Color.hpp"
#include "engine/sdl/PixelSize.hpp"
#include "engine/sdl/SdlHandles.hpp"

namespace engine {

/// A picture drawn without any display: pixels in memory with SDL's software renderer on them. Screenshots and
/// pixel tests draw here; the same frame gives the same pixels on every run.
class OffscreenTarget {
public:
    /// Nothing when there is no memory for the pixels (SDL_GetError says why).
    [[nodiscard]] static std::unique_ptr<OffscreenTarget> Make(PixelSize size);

    [[nodiscard]] SDL_Renderer& Renderer() const { return *renderer; }
    [[nodiscard]] PixelSize Size() const { return size; }
    /// The colour of the pixel at a screen point (origin at the lower left corner, y going up, as the engine counts
    /// screen pixels); a point outside the picture reads as transparent black.
    [[nodiscard]] Color ColorAt(float x, float y) const;
    /// Writes the picture as a PNG file: empty when it is written, otherwise why not.
    [[nodiscard]] std::string WritePng(const std::filesystem::path& file) const;

private:
    OffscreenTarget(PixelSize size, SurfaceHandle surface, RendererHandle renderer)
        : size(size), surface(std::move(surface)), renderer(std::move(renderer)) {}

    PixelSize size;
    SurfaceHandle surface;
    RendererHandle renderer;
};

}  // namespace engine
