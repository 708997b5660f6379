#pragma once

#include "framework/mediation/MVCView.hpp"

namespace quarry {

/// The level's object in the game scene: its mediator polls the debug key that ends the level.
class LevelManager final : public MVCView {};

}  // namespace quarry
