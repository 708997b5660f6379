#include "engine/log/Log.hpp"
