#pragma once

#include "framework/context/MVCContextRoot.hpp"
#include "startup/contexts/GameContext.hpp"

namespace quarry {

/// The root of the game context; the scene creates it first.
class GameRoot final : public MVCContextRoot<GameContext> {
protected:
    void BeforeCreateContext() override;
};

}  // namespace quarry
