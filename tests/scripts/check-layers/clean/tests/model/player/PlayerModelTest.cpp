#include <gtest/gtest.h>

#include "framework/FrameworkFixture.hpp"
#include "model/player/PlayerModel.hpp"
#include "model/player/PlayerTestFixture.hpp"
