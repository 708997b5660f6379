/*
 * Opens a resizable window with a renderer on it and hands it out only when each step worked. The
 * constructor stops at the first step that fails and leaves the reason in `failure`; Open then
 * returns that reason with no window, so OutputSize, Present and Resize can use both handles
 * without checking them.
 */
#include "engine/sdl/GameWindow.hpp"

#include <SDL.h>

namespace engine {

GameWindow::Opened GameWindow::Open(PixelSize size) {
    std::unique_ptr<GameWindow> opened(new GameWindow(size));
    if (!opened->failure.empty()) {
        return {nullptr, opened->failure};
    }
    return {std::move(opened), {}};
}

GameWindow::GameWindow(PixelSize size) {
    if (!video.Failure().empty()) {
        failure = video.Failure();
        return;
    }
    if (video.IsOffscreen()) {
        // Without a screen, SDL's software renderer draws the same pixels on every machine; its hardware renderers
        // would reach for a GPU driver that may not be there.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    window.reset(SDL_CreateWindow("Quarry", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                  SDL_WINDOW_RESIZABLE));
    if (!window) {
        failure = SDL_GetError();
        return;
    }
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) {
        // The second try drops the wish for vsync, which the first may have failed on.
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer) {
        failure = SDL_GetError();
        return;
    }
    // Read back from the renderer that was made, since the second try did not ask for vsync; a
    // failed query counts as no vsync.
    SDL_RendererInfo info{};
    hasVsync = SDL_GetRendererInfo(renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

PixelSize GameWindow::OutputSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer.get(), &size.width, &size.height);
    return size;
}

void GameWindow::Present() {
    SDL_RenderPresent(renderer.get());
}

void GameWindow::Resize(PixelSize size) {
    SDL_SetWindowSize(window.get(), size.width, size.height);
}

}  // namespace engine
