#include "Clock.hpp"
#include "engine/scene/Object.hpp"
