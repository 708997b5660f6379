/*
 * Gives SDL and SDL_ttf objects owning handles that release them when the handle is reset or
 * destroyed.
 */
#pragma once

#include <memory>

// Declared by name only, so that code holding handles need not include SDL's headers.
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
// TTF_Font is a typedef of this struct, and only the struct's own name can be declared ahead.
struct _TTF_Font;

namespace engine {

struct SdlDestroyWindow {
    void operator()(SDL_Window* window) const noexcept;
};
struct SdlDestroyRenderer {
    void operator()(SDL_Renderer* renderer) const noexcept;
};
struct SdlDestroyTexture {
    void operator()(SDL_Texture* texture) const noexcept;
};
struct SdlFreeSurface {
    void operator()(SDL_Surface* surface) const noexcept;
};
struct TtfCloseFont {
    void operator()(_TTF_Font* font) const noexcept;
};

using WindowHandle = std::unique_ptr<SDL_Window, SdlDestroyWindow>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlDestroyRenderer>;
using TextureHandle = std::unique_ptr<SDL_Texture, SdlDestroyTexture>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlFreeSurface>;
using FontHandle = std::unique_ptr<_TTF_Font, TtfCloseFont>;

}  // namespace engine
