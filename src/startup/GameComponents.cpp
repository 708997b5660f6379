#include "startup/GameComponents.hpp"

#include "framework/context/FrameworkComponents.hpp"
#include "model/ModelComponents.hpp"
#include "world/WorldComponents.hpp"

namespace quarry {

void GameComponents::Register(engine::ComponentRegistry& registry) {
    FrameworkComponents::Register(registry);
    ModelComponents::Register(registry);
    WorldComponents::Register(registry);
}

}  // namespace quarry
