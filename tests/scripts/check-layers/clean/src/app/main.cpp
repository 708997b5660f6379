#include "engine/log/Log.hpp"
#include "startup/Launcher.hpp"
