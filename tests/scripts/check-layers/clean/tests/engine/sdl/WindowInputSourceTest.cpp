#include <SDL.h>

#include "engine/sdl/WindowInputSource.hpp"
