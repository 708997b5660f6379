#include "engine/sdl/SdlVideo.hpp"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace engine {

namespace {

/// Drivers SDL falls back on without a display; they draw nowhere a player can see.
bool DrawsNowhere(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

bool IsAskedFor(std::string_view driver) {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked && driver == asked;
}

}  // namespace

SdlVideo::SdlVideo() {
    // The game's own stop signals end a run; SDL must not turn them into window events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        failure = SDL_GetError();
        return;
    }
    isUp = true;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (DrawsNowhere(driver) && !IsAskedFor(driver)) {
        failure = "no display: SDL found only its " + std::string(driver) + " driver";
        return;
    }
    isOffscreen = driver == "offscreen";
}

SdlVideo::~SdlVideo() {
    if (isUp) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

}  // namespace engine
