/*
 * Starts SDL_ttf and quits it only if the start succeeded.
 */
#include "engine/sdl/TtfLibrary.hpp"

#include <SDL_ttf.h>

namespace engine {

TtfLibrary::TtfLibrary() : isReady(TTF_Init() == 0) {}

TtfLibrary::~TtfLibrary() {
    if (isReady) {
        TTF_Quit();
    }
}

}  // namespace engine
