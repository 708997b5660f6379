#pragma once

#include "engine/log/Log.hpp"
