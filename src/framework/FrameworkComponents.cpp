/*
 * Registers the two screen components, ScreenManager and ScreenLayer, under the text names by
 * which the registry knows them.
 */
#include "framework/FrameworkComponents.hpp"

#include "engine/ComponentRegistry.hpp"
#include "framework/ScreenLayer.hpp"
#include "framework/ScreenManager.hpp"

namespace quarry {

void FrameworkComponents::Register(engine::ComponentRegistry& registry) {
    registry.Register<ScreenManager>("ScreenManager");
    registry.Register<ScreenLayer>("ScreenLayer");
}

}  // namespace quarry
