/*
 * Hands each object back to the SDL or SDL_ttf call that releases it; unique_ptr runs these
 * deleters only for a pointer that is not null.
 */
#include "engine/sdl/SdlHandles.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine {

void SdlDestroyWindow::operator()(SDL_Window* window) const noexcept {
    SDL_DestroyWindow(window);
}

void SdlDestroyRenderer::operator()(SDL_Renderer* renderer) const noexcept {
    SDL_DestroyRenderer(renderer);
}

void SdlDestroyTexture::operator()(SDL_Texture* texture) const noexcept {
    SDL_DestroyTexture(texture);
}

void SdlFreeSurface::operator()(SDL_Surface* surface) const noexcept {
    SDL_FreeSurface(surface);
}

void TtfCloseFont::operator()(TTF_Font* font) const noexcept {
    TTF_CloseFont(font);
}

}  // namespace engine
