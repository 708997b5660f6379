#pragma once

#include "support/TempFolder.hpp"
#include "toolkit/Injector.hpp"
