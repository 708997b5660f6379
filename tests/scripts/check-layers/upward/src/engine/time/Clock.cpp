#include "engine/time/Clock.hpp"

#include <SDL.h>
#include "toolkit/Signal.hpp"
