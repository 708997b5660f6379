/*
 * Adds the framework's component types, then the model's, to the registry that the caller passes
 * in.
 */
#include "startup/GameComponents.hpp"

#include "framework/context/FrameworkComponents.hpp"
#include "model/ModelComponents.hpp"

namespace quarry {

void GameComponents::Register(engine::ComponentRegistry& registry) {
    FrameworkComponents::Register(registry);
    ModelComponents::Register(registry);
}

}  // namespace quarry
