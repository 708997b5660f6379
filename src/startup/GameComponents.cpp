#include "startup/GameComponents.hpp"

#include "framework/context/FrameworkComponents.hpp"

namespace quarry {

void GameComponents::Register(engine::ComponentRegistry& registry) {
    FrameworkComponents::Register(registry);
}

}  // namespace quarry
