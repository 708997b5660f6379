#pragma once

#include "engine/resources/Resources.hpp"
#include "toolkit/Value.hpp"
