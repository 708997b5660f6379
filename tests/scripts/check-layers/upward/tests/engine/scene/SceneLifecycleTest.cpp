#include <gtest/gtest.h>

#include "engine/scene/Scene.hpp"
#include "framework/FrameworkFixture.hpp"
#include "support/HookRecorder.hpp"
