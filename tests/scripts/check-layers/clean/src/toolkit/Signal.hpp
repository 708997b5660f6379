#pragma once

#include <vector>

#include "engine/scene/Object.hpp"
#include "nlohmann/json.hpp"
