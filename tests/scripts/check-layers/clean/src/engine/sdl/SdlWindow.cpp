#include "engine/sdl/SdlWindow.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
