#pragma once

#include "engine/storage/SaveStore.hpp"
#include "support/HookRecorder.hpp"
