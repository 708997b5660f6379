/*
 * Runs the base root's preparation and adds no step to it.
 */
#include "startup/contexts/GameRoot.hpp"

namespace quarry {

void GameRoot::BeforeCreateContext() {
    MVCContextRoot<GameContext>::BeforeCreateContext();
}

}  // namespace quarry
